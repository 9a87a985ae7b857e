#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/tasks/CompletionSource.h"
#include "game/DailyReward/src/Infrastructure/DayData.h"

namespace quillon {

/// What the calendar is opened with.
struct DailyPopUpData {
    std::vector<DayData> Days;
    /// Only when the last day has exactly one puzzle: its picture, once that has loaded.
    std::optional<CompletionSource<Sprite>> LimitedSpriteLoadCompletion;
};

/// What the calendar closes with after a collection.
struct DailyPopUpCloseResult {
    /// Of ordinary days.
    std::vector<std::string> ReceivedPuzzles;
    /// Empty unless the special day was collected.
    std::string LimitedPuzzleId;
};

}  // namespace quillon
