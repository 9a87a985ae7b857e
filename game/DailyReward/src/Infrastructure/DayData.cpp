/*
 * Turns the rows of a daily reward collection into the calendar's days, in row order, matching the
 * reward type without regard to case.
 */
#include "game/DailyReward/src/Infrastructure/DayData.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/DailyRewardCollection.h"

namespace quillon {
namespace {

// Strings of different length are unequal. The parameters are unsigned char because std::tolower
// is undefined for negative values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::optional<DayType> ParseDayType(std::string_view name) {
    if (EqualsIgnoringCase(name, DailyRewardData::PuzzleDefaultRewardType)) return DayType::Default;
    if (EqualsIgnoringCase(name, DailyRewardData::PuzzleLimitedRewardType)) return DayType::Special;
    return std::nullopt;
}

}  // namespace

std::vector<DayData> DayData::Build(const DailyRewardCollection& collection) {
    std::vector<DayData> days;
    for (const auto& row : collection.Items) {
        if (const auto type = ParseDayType(row->rewardType)) {
            days.push_back({.Type = *type,
                            .HintsAmount = row->rewardHints,
                            .XpAmount = row->rewardXP,
                            .Puzzles = row->rewardPuzzlesID});
        } else {
            log::Error("Can't parse reward type! Unknown type = {}", row->rewardType);
            // A default day takes the place of the unreadable row, so later days keep their
            // positions: if row 3 of 7 is unknown, the result still has 7 days.
            days.emplace_back();
        }
    }
    return days;
}

}  // namespace quillon
