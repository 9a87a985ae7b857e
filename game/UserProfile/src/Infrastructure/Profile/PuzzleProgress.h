#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Record.h"

namespace quillon {

/// A level's saved board.
struct LevelFieldProgression {
    /// One `InsertedHeaderShape` text for each placed piece. A finished level has no list at all.
    std::optional<SharedList<std::string>> grid = SharedList<std::string>();
    int total = 0;  ///< the level's number of pieces

    bool operator==(const LevelFieldProgression&) const = default;
};
BOOST_DESCRIBE_STRUCT(LevelFieldProgression, (), (grid, total))

struct PuzzleLevelProgress {
    std::string levelId;
    bool isComplete = false;
    LevelFieldProgression data;
    int totalLevelAttempts = 0;
    int totalPlayerActions = 0;
    float totalPlaytime = 0.0F;

    /// From 0 to 1.
    float GetProgressAmount() const {
        if (isComplete) return 1.0F;
        if (!data.grid || data.total == 0) return 0.0F;
        return static_cast<float>(data.grid->size()) / static_cast<float>(data.total);
    }
    bool operator==(const PuzzleLevelProgress&) const = default;
};
BOOST_DESCRIBE_STRUCT(PuzzleLevelProgress, (),
                      (levelId, isComplete, data, totalLevelAttempts, totalPlayerActions, totalPlaytime))

struct PuzzleProgress {
    std::string puzzleId;
    bool isComplete = false;
    std::int64_t unlockDateUnix = 0;    ///< offered as new, in trusted local time; 0 if it was there from the start
    std::int64_t lastPlayUnix = 0;      ///< a level last started, in the device's local time
    std::int64_t completeUnix = 0;      ///< the picture completed, in the device's local time
    std::int64_t puzzleFinishUnix = 0;  ///< the last level finished
    int adToUnlockWatched = 0;          ///< videos watched towards unlocking it; -1 once it is unlocked
    SharedList<PuzzleLevelProgress> partLevelProgress;
    SharedList<int> levelsRewardReceivedIndex;

    static PuzzleProgress Default() { return {}; }
    bool operator==(const PuzzleProgress&) const = default;
};
BOOST_DESCRIBE_STRUCT(PuzzleProgress, (),
                      (puzzleId, isComplete, unlockDateUnix, lastPlayUnix, completeUnix, puzzleFinishUnix,
                       adToUnlockWatched, partLevelProgress, levelsRewardReceivedIndex))

}  // namespace quillon
