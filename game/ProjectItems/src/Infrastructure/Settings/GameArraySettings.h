#pragma once

#include "game/Configurations/src/Infrastructure/Consumers/ConfigurationSettings.h"

namespace quillon {

struct GameArraySettings : ConfigurationSettings<GameArraySettings> {
    /// The moves between one emoji popup and the next, taken in turn. An empty list shows none.
    std::vector<int> emojiShownAfterPlayerActionsThreshold;

    std::string ConfigName() const override { return "GameArraySettings"; }
};
BOOST_DESCRIBE_STRUCT(GameArraySettings, (), (emojiShownAfterPlayerActionsThreshold))

}  // namespace quillon
