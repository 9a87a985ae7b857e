/*
 * Declares the banner controller, whose state is a readiness flag and at most one pending delayed
 * show. Initialize subscribes to the mediation events, and the event for the initialized SDK opens
 * the way for ShowBanner. The coroutine provider runs the wait and gives back the source that can
 * cancel it.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/inject/Lifecycle.h"
#include "game/AdvertisementModule/src/Feature/AdUnits.h"
#include "game/AdvertisementModule/src/Feature/AppLovinAnalyticModel.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdBannerController.h"
#include "game/GameCommon/src/Infrastructure/Lifecycle/ICoroutineProvider.h"
#include "services/ads/IAdMediation.h"

namespace quillon {

class AdBannerController final : public IAdBannerController, public IInitializable, public TaskOwner {
public:
    /// Between starting the banner's refresh and showing it.
    static constexpr Seconds BannerDelayTime{0.1};

    AdBannerController(std::shared_ptr<AppLovinAnalyticModel> analyticModel,
                       std::shared_ptr<ICoroutineProvider> coroutineProvider, std::shared_ptr<IAdMediation> mediation,
                       std::shared_ptr<AdUnits> adUnits)
        : analyticModel_(std::move(analyticModel)),
          coroutineProvider_(std::move(coroutineProvider)),
          mediation_(std::move(mediation)),
          adUnits_(std::move(adUnits)) {}

    // Has to run before the banner can be shown, since the handler that sets isInitialized_ is
    // subscribed here.
    void Initialize() override;

    void ShowBanner() override;
    void HideBanner() override;

private:
    void OnSdkInitialized();
    Task<> ShowAfterDelayAsync(CancellationToken token);
    void StopDelayedShow();

    std::shared_ptr<AppLovinAnalyticModel> analyticModel_;
    std::shared_ptr<ICoroutineProvider> coroutineProvider_;
    std::shared_ptr<IAdMediation> mediation_;
    std::shared_ptr<AdUnits> adUnits_;
    bool isInitialized_ = false;
    // Filled while a show is waiting out its delay, otherwise empty.
    std::optional<CancellationSource> delayedShow_;
    // Declared last and so destroyed first, before the members its handlers use.
    Subscriptions callbacks_;
};

}  // namespace quillon
