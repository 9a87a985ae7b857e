#pragma once

#include "game/AdvertisementModule/src/Infrastructure/IAdInterstitialController.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdRewardedController.h"

namespace quillon {

/// Never has an ad to show.
class IdleAdInterstitialController final : public IAdInterstitialController, public TaskOwner {
public:
    UtcTime LastInterstitialShowTime() const override { return {}; }
    Task<bool> ShowInterstitial(std::string, bool) override { co_return false; }
};

/// Never has a video to show.
class IdleAdRewardedController final : public IAdRewardedController, public TaskOwner {
public:
    bool IsRewardedReady() const override { return false; }
    UtcTime LastRewardedShowTime() const override { return {}; }
    void LoadDefaultRewardedAd(bool) override {}
    Task<> ShowRewarded(std::string, bool) override { return {}; }
    Task<bool> ShowRewardedAsync(std::string) override { co_return false; }
};

}  // namespace quillon
