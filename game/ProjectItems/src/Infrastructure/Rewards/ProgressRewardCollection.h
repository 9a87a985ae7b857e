/*
 * Describes rewards of hints and puzzles, each with the currency total it requires, and makes them
 * available as a configuration collection.
 */
#pragma once

#include "game/Configurations/src/Infrastructure/Consumers/ConfigurationCollection.h"

namespace quillon {

struct ProgressRewardItem : ConfiguredItem<ProgressRewardItem> {
    int totalRequiredCurrency = 0;
    int hintsReward = 0;
    std::vector<std::string> unlockedPuzzlesID;
};
BOOST_DESCRIBE_STRUCT(ProgressRewardItem, (IdentifiedItem), (totalRequiredCurrency, hintsReward, unlockedPuzzlesID))

class ProgressRewardCollection : public ConfigurationCollection<ProgressRewardCollection, ProgressRewardItem> {
public:
    std::string ConfigName() const override { return "ProgressRewardCollection"; }

    // Returns the base's own list by reference, so later changes to it show through.
    const std::vector<Row>& ProgressRewardItems() const { return Items; }
};

}  // namespace quillon
