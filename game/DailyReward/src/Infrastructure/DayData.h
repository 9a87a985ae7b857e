#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillon {

class DailyRewardCollection;

/// A special day's puzzle is a limited picture.
enum class DayType : std::uint8_t { Default = 0, Special = 1 };

/// The kinds of reward that a day slot shows and the calendar flies.
enum class DayRewardType : std::uint8_t { Hint = 0, Puzzle = 1, SpecialPuzzle = 2 };

/// What one day of the week grants.
struct DayData {
    DayType Type = DayType::Default;
    int HintsAmount = 0;
    int XpAmount = 0;
    /// Absent for a day that the configuration could not read.
    std::optional<std::vector<std::string>> Puzzles;

    /// A day for each row of the variant, in order; a row of an unknown kind, which is logged, grants nothing.
    static std::vector<DayData> Build(const DailyRewardCollection& collection);

    int PuzzleCount() const { return Puzzles ? static_cast<int>(Puzzles->size()) : 0; }
};

}  // namespace quillon
