#pragma once

#include "game/AdvertisementModule/src/Infrastructure/IAdBannerController.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdInterstitialController.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdRewardedController.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdvertisement.h"

namespace quillon {

/// Never has an ad to show.
class IdleAdInterstitialController final : public IAdInterstitialController, public TaskOwner {
public:
    // The clock's epoch, the start of 1970, and not NeverShown; a comparison with NeverShown would
    // take it for a real show.
    UtcTime LastInterstitialShowTime() const override { return {}; }
    Task<bool> ShowInterstitial(std::string, bool) override { co_return false; }
};

/// Never has a video to show.
class IdleAdRewardedController final : public IAdRewardedController, public TaskOwner {
public:
    bool IsRewardedReady() const override { return false; }
    UtcTime LastRewardedShowTime() const override { return {}; }
    void LoadDefaultRewardedAd(bool) override {}
    // Ends with no outcome to tell, as OnRewardedAdCompleted stays silent.
    Task<> ShowRewarded(std::string, bool) override { return {}; }
    Task<bool> ShowRewardedAsync(std::string) override { co_return false; }
};

/// Never starts.
class IdleAdvertisement final : public IAdvertisement {
public:
    void Initialize(bool, bool) override {}
    void ShowMediationDebugger() override {}
};

/// Never has a banner to show.
class IdleAdBannerController final : public IAdBannerController {
public:
    void ShowBanner() override {}
    void HideBanner() override {}
};

}  // namespace quillon
