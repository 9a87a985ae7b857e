#pragma once

#include "game/Configurations/src/Infrastructure/Consumers/ConfigurationCollection.h"
#include "game/Configurations/src/Infrastructure/Rows/ConfigVariantLink.h"

namespace quillon {

/// A week of the daily reward.
struct DailyRewardScheduleData : ConfiguredItem<DailyRewardScheduleData> {
    int order = 0;
    std::string layout;
    /// The week's calendar, a variant of `DailyRewardCollection`.
    ConfigVariantLink dailyRewardCollection;
};
BOOST_DESCRIBE_STRUCT(DailyRewardScheduleData, (IdentifiedItem), (order, layout, dailyRewardCollection))

class DailyRewardSchedulerCollection
    : public ConfigurationCollection<DailyRewardSchedulerCollection, DailyRewardScheduleData> {
public:
    std::string ConfigName() const override { return "DailyRewardSchedulerCollection"; }
};

}  // namespace quillon
