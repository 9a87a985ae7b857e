#pragma once

#include <algorithm>
#include <string>

#include "game/GameCommon/src/Infrastructure/Levels/LevelProgressHelper.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/JourneyLevelCollection.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

/// Every level of the catalogue won, every picture improved but `unimproved`, and the journey as far along as a player
/// who has collected every gift on the way. The lobby reads it at the next launch.
inline void FinishEveryPicture(IUserProfile& profile, const PuzzleCollection& puzzles,
                               const JourneyLevelCollection& journey, const std::string& unimproved = {}) {
    auto progression = profile.GetGenericPuzzlesProgression();
    std::ptrdiff_t levels = 0;
    for (const auto& row : puzzles) {
        const bool improved = row->id != unimproved;
        PuzzleProgress progress{
            .puzzleId = row->id, .isComplete = improved, .lastPlayUnix = 1, .completeUnix = improved ? 2 : 0};
        for (const auto& level : row->levellsIDs)
            progress.partLevelProgress.push_back({.levelId = level, .isComplete = true});
        LevelProgressHelper::SetPuzzleProgress(progression, progress);
        levels += std::ssize(row->levellsIDs);
    }
    const auto& checkpoints = journey.JourneyLevels();
    auto current =
        std::ranges::find_if(checkpoints, [&](const auto& checkpoint) { return checkpoint->levelOrder > levels; });
    if (current == checkpoints.end()) --current;
    progression.currentLevel = progression.receivedRewardsInfo.passedChapterId = (*current)->levelOrder;
    progression.previousLevel = (current == checkpoints.begin() ? *current : *std::prev(current))->levelOrder;
    profile.SetGenericPuzzlesProgression(progression);
}

}  // namespace quillon
