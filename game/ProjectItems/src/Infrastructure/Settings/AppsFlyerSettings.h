#pragma once

#include "game/Configurations/src/Infrastructure/Consumers/ConfigurationSettings.h"

namespace quillon {

/// The counts at which a milestone event is sent. An empty list sends none.
struct AppsFlyerSettings : ConfigurationSettings<AppsFlyerSettings> {
    std::vector<int> anyLevelComplete;
    std::vector<int> anyPuzzleComplete;
    std::vector<int> interstitialAdEnded;
    std::vector<int> rewardedAdEnded;

    std::string ConfigName() const override { return "AppsFlyerSettings"; }
};
BOOST_DESCRIBE_STRUCT(AppsFlyerSettings, (),
                      (anyLevelComplete, anyPuzzleComplete, interstitialAdEnded, rewardedAdEnded))

}  // namespace quillon
