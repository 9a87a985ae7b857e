#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/json/Record.h"

namespace quillon {

struct DailyCollectedData {
    int CollectedHints = 0;
    int CollectedXp = 0;

    static constexpr DailyCollectedData Empty() { return {}; }

    /// No field goes below zero.
    constexpr DailyCollectedData operator-(const DailyCollectedData& other) const {
        return {std::max(CollectedHints - other.CollectedHints, 0), std::max(CollectedXp - other.CollectedXp, 0)};
    }
    bool operator==(const DailyCollectedData&) const = default;
};
BOOST_DESCRIBE_STRUCT(DailyCollectedData, (), (CollectedHints, CollectedXp))

/// Where the player stands in the reward calendar.
struct DailyRewardProgression {
    /// As in `JsonDateTime`; 0 before the first collection and in a new week.
    std::int64_t LastCollectedUtcFileTime = 0;
    int CurrentDay = 0;  ///< the next one to collect, within the week
    int CurrentWeek = 0;
    bool DailyBonusPresented = false;
    DailyCollectedData Debt;                          ///< collected, and not yet handed out
    SharedList<std::string> CommonCollectedPuzzles;   ///< from ordinary days
    SharedList<std::string> LimitedCollectedPuzzles;  ///< from the last day of a week
    /// The grant under which `Debt` is handed out, named after the collection that last added to it, so that the
    /// same debt is never paid twice. Empty in saves from before it was kept.
    std::string DebtGrant;

    static DailyRewardProgression Default() { return {}; }
    bool operator==(const DailyRewardProgression&) const = default;
};
BOOST_DESCRIBE_STRUCT(DailyRewardProgression, (),
                      (LastCollectedUtcFileTime, CurrentDay, CurrentWeek, DailyBonusPresented, Debt,
                       CommonCollectedPuzzles, LimitedCollectedPuzzles, DebtGrant))

}  // namespace quillon
