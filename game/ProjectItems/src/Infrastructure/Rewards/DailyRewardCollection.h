#pragma once

#include "game/Configurations/src/Infrastructure/Consumers/ConfigurationCollection.h"

namespace quillon {

/// A day of a calendar.
struct DailyRewardData : ConfiguredItem<DailyRewardData> {
    static constexpr std::string_view PuzzleDefaultRewardType = "default";
    static constexpr std::string_view PuzzleLimitedRewardType = "special";

    /// One of the two above, in any letter case.
    std::string rewardType;
    int rewardXP = 0;
    int rewardHints = 0;
    std::vector<std::string> rewardPuzzlesID;
};
BOOST_DESCRIBE_STRUCT(DailyRewardData, (IdentifiedItem), (rewardType, rewardXP, rewardHints, rewardPuzzlesID))

/// Each variant is one calendar, and its rows are the days in order.
class DailyRewardCollection : public ConfigurationCollection<DailyRewardCollection, DailyRewardData> {
public:
    std::string ConfigName() const override { return "DailyRewardCollection"; }
};

}  // namespace quillon
