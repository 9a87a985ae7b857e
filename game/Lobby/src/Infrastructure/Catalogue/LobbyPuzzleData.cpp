/*
 * Answers from a puzzle's stored progress whether its levels are won and whether videos are still
 * owed.
 */
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyPuzzleData.h"

#include <algorithm>

namespace quillon {

bool LobbyPuzzleData::IsAllLevelsDone() const {
    const auto won = std::ranges::count_if(PuzzleProgress.partLevelProgress, &PuzzleLevelProgress::isComplete);
    // With 4 levels, full Progress but 3 wins is not done.
    return Progress >= 1 && won >= PuzzleLevel->levelsCount;
}

bool LobbyPuzzleData::IsNeedToWatchAd() const {
    // Watching 1 of 3 gives true; -1 and 0 of 0 give false.
    return AdProgress.ADToUnlockWatched >= 0 && AdProgress.ADToUnlockWatched < AdProgress.RequireRewardedAds;
}

void LobbyPuzzleData::UpdateProgress(bool isNew, bool isLimited, float progress, quillon::AdProgress adProgress,
                                     const quillon::PuzzleProgress& puzzleProgress) {
    IsNew = isNew;
    IsLimited = isLimited;
    Progress = progress;
    AdProgress = adProgress;
    PuzzleProgress = puzzleProgress;
}

}  // namespace quillon
