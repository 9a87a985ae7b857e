#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/Lobby/src/Infrastructure/Catalogue/BaseLobbyPuzzleDataStateHandler.h"
#include "game/Lobby/src/Infrastructure/Thumbnails/SplitImageData.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleLevel.h"
#include "game/UserProfile/src/Infrastructure/Profile/PuzzleProgress.h"

namespace quillon {

struct AdProgress {
    /// -1 once the videos have unlocked the puzzle.
    int ADToUnlockWatched = 0;
    int RequireRewardedAds = 0;
};

/// A puzzle as the lobby sees it. There is one for each puzzle, shared by all who show it.
struct LobbyPuzzleData : BaseLobbyPuzzleDataStateHandler {
    std::shared_ptr<quillon::PuzzleLevel> PuzzleLevel;
    bool IsNew = false;
    /// It came from the last day of a week of daily rewards.
    bool IsLimited = false;
    quillon::AdProgress AdProgress;
    /// From 0 to 1.
    float Progress = 0;
    quillon::PuzzleProgress PuzzleProgress;
    /// The pixel picture, cut into a piece for each level.
    std::vector<SplitImageData> PixelatedImageData;
    /// Both are empty until they have been loaded.
    Sprite PixelatedSprite;
    Sprite FinalSprite;
    /// How often the final picture has been let go; a load asked for before the latest one is dropped on landing.
    int FinalUnloads = 0;
    /// Of the first checkpoint that grants it; -1 when none does.
    int ChapterIndex = -1;

    /// The picture has been improved.
    bool IsComplete() const { return PuzzleProgress.isComplete; }
    std::int64_t StartDate() const { return PuzzleProgress.lastPlayUnix; }
    std::int64_t CompleteDate() const { return PuzzleProgress.completeUnix; }
    bool IsStarted() const { return StartDate() > 0; }
    bool WasComplete() const { return CompleteDate() > 0; }
    /// A level with every piece in its place is not done until it has been won.
    bool IsAllLevelsDone() const;
    bool IsNeedToWatchAd() const;

    void UpdateProgress(bool isNew, bool isLimited, float progress, quillon::AdProgress adProgress,
                        const quillon::PuzzleProgress& puzzleProgress);
};

using LobbyPuzzlePtr = std::shared_ptr<LobbyPuzzleData>;
using LobbyPuzzles = std::vector<LobbyPuzzlePtr>;

}  // namespace quillon
