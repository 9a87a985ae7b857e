/*
 * Links the three ad controllers to the attribution service between Initialize and Dispose. The
 * handler changes no member, so the only state is the debug flag and the set of subscriptions.
 */
#pragma once

#include <memory>

#include "engine/inject/Lifecycle.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdBannerController.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdInterstitialController.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdRewardedController.h"
#include "game/Helpers/src/Infrastructure/IDebugMode.h"
#include "services/attribution/IAttributionService.h"

namespace quillon {

/// Reports every paid ad impression to the attribution service's ad-revenue log.
class AppsFlyerAdRevenueManager final : public IInitializable, public IDisposable {
public:
    /// The mediation platform, as the ad-revenue log names it.
    static constexpr auto MediationNetwork = "AppLovin";
    // Sent beside the revenue, which is passed on without conversion, so the controllers must give
    // their amounts in this currency.
    static constexpr auto Currency = "USD";

    AppsFlyerAdRevenueManager(std::shared_ptr<IAttributionService> attribution, std::shared_ptr<IDebugMode> debugMode,
                              std::shared_ptr<IAdInterstitialController> interstitialController,
                              std::shared_ptr<IAdRewardedController> rewardedController,
                              std::shared_ptr<IAdBannerController> bannerController)
        : attribution_(std::move(attribution)),
          debugMode_(std::move(debugMode)),
          interstitialController_(std::move(interstitialController)),
          rewardedController_(std::move(rewardedController)),
          bannerController_(std::move(bannerController)) {}

    // Call it once: the subscriptions are added to those already held, so a second call would
    // report impressions twice.
    void Initialize() override;
    // Ends the reports by dropping the subscriptions, whose callbacks point to this object.
    void Dispose() override { impressions_.Clear(); }

private:
    void OnImpressionRevenue(const AdInfo& adInfo) const;

    std::shared_ptr<IAttributionService> attribution_;
    std::shared_ptr<IDebugMode> debugMode_;
    std::shared_ptr<IAdInterstitialController> interstitialController_;
    std::shared_ptr<IAdRewardedController> rewardedController_;
    std::shared_ptr<IAdBannerController> bannerController_;
    bool isDebug_ = false;
    // Declared last and so destroyed first, while the controllers held above are still there.
    Subscriptions impressions_;
};

}  // namespace quillon
