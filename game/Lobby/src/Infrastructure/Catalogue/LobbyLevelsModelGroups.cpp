/*
 * Sorts the player's puzzles into the lobby's four groups and keeps them sorted as play goes on.
 * FilterPuzzlesByGroups fills the groups from saved progress and the catalogue, and
 * UpdatePuzzleGroups then moves one puzzle at a time and raises the event. The groups share
 * pointers, so a puzzle's own data must be up to date before it is regrouped.
 */
#include <algorithm>
#include <functional>

#include "game/GameCommon/src/Infrastructure/Extensions/ListExtensions.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Lobby/src/Infrastructure/Catalogue/WeightedOrder.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

namespace {

template <class Key>
void SortDescending(LobbyPuzzles& group, Key key) {
    ListExtensions::StableSort(group, key, std::greater());
}

void AddOnce(LobbyPuzzles& group, const LobbyPuzzlePtr& puzzle) {
    if (std::ranges::find(group, puzzle) == group.end()) group.push_back(puzzle);
}

}  // namespace

int LobbyLevelsModel::TotalPuzzlesUnlocked() const {
    return static_cast<int>(puzzlesNotStartedNew_.size() + puzzlesNotStarted_.size() + puzzlesInProgress_.size() +
                            puzzlesComplete_.size());
}

// Adds to the new group without clearing it, so a second call would list those puzzles twice.
void LobbyLevelsModel::FilterPuzzlesByGroups(const LobbyPuzzles& inCatalogueOrder) {
    for (const auto& saved : userProfile_->GetGenericPuzzlesProgression().puzzlesProgresses) {
        const auto puzzle = GetPuzzleData(saved.puzzleId);
        // Saved progress can name a puzzle that the player's catalogue does not hold.
        if (!puzzle) continue;
        if (puzzle->IsComplete() || puzzle->WasComplete()) AddOnce(puzzlesComplete_, puzzle);
        if (IsPuzzleInProgress(*puzzle)) AddOnce(puzzlesInProgress_, puzzle);
    }

    LobbyPuzzles oldPuzzles;
    for (const auto& puzzle : inCatalogueOrder) {
        if (puzzle->IsComplete() || puzzle->IsStarted()) continue;
        (puzzle->IsNew ? puzzlesNotStartedNew_ : oldPuzzles).push_back(puzzle);
    }

    puzzlesNotStarted_ = InWeightedOrder(oldPuzzles, *random_);
    SortDescending(puzzlesInProgress_, &LobbyPuzzleData::StartDate);
    SortDescending(puzzlesComplete_, &LobbyPuzzleData::CompleteDate);
    SortNewNotStartedPuzzles();
}

void LobbyLevelsModel::UpdatePuzzleGroups(const LobbyPuzzlePtr& puzzle) {
    std::erase(puzzlesNotStarted_, puzzle);
    std::erase(puzzlesNotStartedNew_, puzzle);
    if (puzzle->IsComplete()) {
        std::erase(puzzlesInProgress_, puzzle);
        if (std::ranges::find(puzzlesComplete_, puzzle) == puzzlesComplete_.end()) {
            puzzlesComplete_.push_back(puzzle);
            SortDescending(puzzlesComplete_, &LobbyPuzzleData::CompleteDate);
        }
    } else {
        if (puzzle->IsStarted()) AddOnce(puzzlesInProgress_, puzzle);
        // Sorted even when nothing was added, because StartDate is the last time of play and moves
        // with each session.
        SortDescending(puzzlesInProgress_, &LobbyPuzzleData::StartDate);
    }
    OnAllPuzzleGroupsUpdated.Raise();
}

void LobbyLevelsModel::SortNewNotStartedPuzzles() {
    // Pairs compare by their first member, and true ranks above false: a limited puzzle of chapter
    // 2 precedes an ordinary one of chapter 9.
    SortDescending(puzzlesNotStartedNew_,
                   [](const LobbyPuzzlePtr& puzzle) { return std::pair(puzzle->IsLimited, puzzle->ChapterIndex); });
}

}  // namespace quillon
