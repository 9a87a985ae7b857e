#pragma once

#include <string>
#include <vector>

#include "game/Configurations/src/Infrastructure/Rows/ConfiguredItem.h"

namespace quillon {

struct GiftRewards {
    int hints = 0;
};
BOOST_DESCRIBE_STRUCT(GiftRewards, (), (hints))

struct LevelReward {
    /// The ids of the puzzles that it unlocks.
    std::vector<std::string> puzzleReward;
    GiftRewards giftRewards;

    static LevelReward Default() { return {}; }
};
BOOST_DESCRIBE_STRUCT(LevelReward, (), (puzzleReward, giftRewards))

/// A checkpoint of the journey.
struct JourneyLevelData : ConfiguredItem<JourneyLevelData> {
    /// The count of completed levels at which it is reached.
    int levelOrder = 0;
    LevelReward levelReward;
};
BOOST_DESCRIBE_STRUCT(JourneyLevelData, (IdentifiedItem), (levelOrder, levelReward))

}  // namespace quillon
