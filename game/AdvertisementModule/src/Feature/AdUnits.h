#pragma once

#include <string>

#include "engine/storage/Settings.h"

namespace quillon {

/// What names the game and its ad units to the mediation service. The key is never logged or recorded.
struct AdUnits {
    std::string SDKKey = "q7Rk2Vw9Tz_4mLp8Xc3Nb6Hs1Jd5Fg0Ya2Ue7Io9Pq4Wr6Ty8Zx3Cv5Bn1Mk7Lj2Hg4Fd6Sa8Qw0Er3Ty5Ui7O";
    std::string BannerId = "3b8e1f60a4c2d975";
    std::string InterstitialId = "c41d7a09e5b63f28";
    std::string RewardedId = "9f2c6e83b1d0a574";

    static AdUnits From(const Settings& settings) {
        const AdUnits usual;
        return {.SDKKey = settings.GetString("ads.sdkKey", usual.SDKKey),
                .BannerId = settings.GetString("ads.bannerId", usual.BannerId),
                .InterstitialId = settings.GetString("ads.interstitialId", usual.InterstitialId),
                .RewardedId = settings.GetString("ads.rewardedId", usual.RewardedId)};
    }
};

}  // namespace quillon
