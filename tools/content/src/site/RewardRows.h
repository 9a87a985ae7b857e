#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "tools/content/src/sources/PuzzleSource.h"

namespace quillon {

/// The JSON of "JourneyLevelsCollection", from journey.json and the puzzles' checkpoints. A new player stands on
/// checkpoint 1 and each finished level leads to the next, so there is one more checkpoint than there are levels.
/// Refuses a journey on which a player could run out of levels.
std::string JourneyRows(const std::filesystem::path& content, std::span<const PuzzleSource> puzzles);

/// The JSON of the week's variant of "DailyRewardCollection", from daily-week.json and the puzzles' days.
std::string DailyWeekRows(const std::filesystem::path& content, std::span<const PuzzleSource> puzzles);

/// The JSON of "DailyRewardSchedulerCollection". The game offers a first week only.
std::string DailyScheduleRows(std::string_view weekVariant);

}  // namespace quillon
