/*
 * Tracks the player's place in the journey through the saved progression, with CurrentLevel as a
 * copy that others can watch. Init must run first, to fill in a missing place and publish it;
 * SetNextLevel then advances both. Checkpoints are taken in list order, and each change is made on
 * a copy of the progression, which must be set back on the profile to count.
 */
#include "game/Lobby/src/Infrastructure/Journey/LobbyJourneyModel.h"

#include <algorithm>

#include "game/ProjectItems/src/Infrastructure/Rewards/JourneyLevelCollection.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

void LobbyJourneyModel::Init() {
    auto progression = userProfile_->GetGenericPuzzlesProgression();
    const auto& checkpoints = journeyRewardCollection_->JourneyLevels();
    if (!checkpoints.empty() && (progression.currentLevel == 0 || progression.previousLevel == 0)) {
        // A level of 0 means not set. Each is filled in separately, so a saved current level
        // survives when only the previous one is missing.
        for (int* level : {&progression.currentLevel, &progression.previousLevel}) {
            if (*level == 0) *level = checkpoints.front()->levelOrder;
        }
        userProfile_->SetGenericPuzzlesProgression(progression);
    }
    // An empty journey leaves an unset level at 0.
    CurrentLevel.SetValue(progression.currentLevel);
}

int LobbyJourneyModel::GetProgressLevel() const {
    return userProfile_->GetGenericPuzzlesProgression().currentLevel;
}

int LobbyJourneyModel::GetPreviousProgressLevel() const {
    return userProfile_->GetGenericPuzzlesProgression().previousLevel;
}

int LobbyJourneyModel::PassedLevelsCount() const {
    std::ptrdiff_t count = 0;
    for (const auto& puzzle : userProfile_->GetGenericPuzzlesProgression().puzzlesProgresses) {
        count += std::ranges::count_if(puzzle.partLevelProgress, &PuzzleLevelProgress::isComplete);
    }
    return static_cast<int>(count);
}

bool LobbyJourneyModel::IsLastCheckpoint() const {
    const auto& checkpoints = journeyRewardCollection_->JourneyLevels();
    return !checkpoints.empty() && checkpoints.back()->levelOrder == GetProgressLevel();
}

std::shared_ptr<JourneyLevelData> LobbyJourneyModel::GetNextCheckpoint(int currentId) const {
    const auto& checkpoints = journeyRewardCollection_->JourneyLevels();
    const auto current = std::ranges::find(checkpoints, currentId, &JourneyLevelData::levelOrder);
    // With checkpoints 1, 4 and 9, asking after 4 gives 9, after 9 gives null, and after 5, which
    // is not among them, gives 1.
    const auto next = current == checkpoints.end() ? checkpoints.begin() : current + 1;
    return next == checkpoints.end() ? nullptr : *next;
}

std::shared_ptr<JourneyLevelData> LobbyJourneyModel::GetCheckpoint(int levelOrder) const {
    const auto& checkpoints = journeyRewardCollection_->JourneyLevels();
    const auto found = std::ranges::find(checkpoints, levelOrder, &JourneyLevelData::levelOrder);
    return found == checkpoints.end() ? nullptr : *found;
}

void LobbyJourneyModel::SetNextLevel() {
    auto progression = userProfile_->GetGenericPuzzlesProgression();
    const auto next = GetNextCheckpoint(progression.currentLevel);
    if (!next) return;
    // The exchange hands back the old level: moving from 4 to 9 leaves previous at 4 and current
    // at 9.
    progression.previousLevel = std::exchange(progression.currentLevel, next->levelOrder);
    progression.receivedRewardsInfo.passedChapterId = next->levelOrder;
    userProfile_->SetGenericPuzzlesProgression(progression);
    // Published after the save, so whoever reacts to it finds the same level in the profile.
    CurrentLevel.SetValue(next->levelOrder);
}

}  // namespace quillon
