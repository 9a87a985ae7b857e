/*
 * Declares the interstitial controller, which turns the mediation service's callbacks into one
 * awaitable show. The load and show sources carry results from the callbacks to ShowInterstitial,
 * and the placement and start time are kept from the request until the ad closes, for analytics.
 * The time of the last show outlives the session through the preferences.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/inject/Lifecycle.h"
#include "engine/storage/IPreferences.h"
#include "engine/tasks/CompletionSource.h"
#include "game/AdvertisementModule/src/Feature/AdUnits.h"
#include "game/AdvertisementModule/src/Feature/AdVideoModel.h"
#include "game/AdvertisementModule/src/Feature/AppLovinAnalyticModel.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdInterstitialController.h"
#include "game/UserProfile/src/Infrastructure/IUnbiasedTime.h"
#include "services/ads/IAdMediation.h"

namespace quillon {

/// Always tries to keep one interstitial loaded: it reloads after every show, and after a failed load once its
/// back-off has passed.
class AdInterstitialController final : public IAdInterstitialController,
                                       public IInitializable,
                                       public IDisposable,
                                       public TaskOwner {
public:
    // The preferences key for the last show time. Renaming it would lose the times already stored.
    static constexpr auto LastShowTimeKey = "LastInterstitialShowTime";

    AdInterstitialController(std::shared_ptr<AppLovinAnalyticModel> analyticModel,
                             std::shared_ptr<IUnbiasedTime> unbiasedTime, std::shared_ptr<AdVideoModel> adVideoModel,
                             std::shared_ptr<IAdMediation> mediation, std::shared_ptr<AdUnits> adUnits,
                             std::shared_ptr<IPreferences> preferences, std::shared_ptr<IClock> clock)
        : analyticModel_(std::move(analyticModel)),
          unbiasedTime_(std::move(unbiasedTime)),
          adVideoModel_(std::move(adVideoModel)),
          mediation_(std::move(mediation)),
          adUnits_(std::move(adUnits)),
          preferences_(std::move(preferences)),
          clock_(std::move(clock)) {}

    /// 2 ms after the first failure, doubling up to 64 ms.
    static Seconds RetryDelay(int retryAttempt);

    // Reads the stored show time, then subscribes. Loading begins with the SDK's initialized
    // event.
    void Initialize() override;
    // Drops the subscriptions, after which mediation events no longer reach this object.
    void Dispose() override { callbacks_.Clear(); }

    // Moves forward when an ad is closed, not when it opens.
    UtcTime LastInterstitialShowTime() const override { return lastInterstitialShowTime_; }
    Task<bool> ShowInterstitial(std::string placementName, bool waitAdLoading) override;

private:
    // Does nothing before the SDK is ready or while an ad is ready. With isShowPopup, the loading
    // popup opens over the wait.
    void LoadInterstitial(bool isShowPopup);
    Task<> RetryAfterAsync(Seconds delay);
    // Asks the mediation service each time; no copy of the answer is kept here.
    bool IsReady() const { return mediation_->IsInterstitialReady(adUnits_->InterstitialId); }

    void OnLoaded(const AdInfo& adInfo);
    void OnLoadFailed(const AdError& error);
    void OnHidden(const AdInfo& adInfo);
    void OnDisplayFailed(const AdError& error);

    std::shared_ptr<AppLovinAnalyticModel> analyticModel_;
    std::shared_ptr<IUnbiasedTime> unbiasedTime_;
    std::shared_ptr<AdVideoModel> adVideoModel_;
    std::shared_ptr<IAdMediation> mediation_;
    std::shared_ptr<AdUnits> adUnits_;
    std::shared_ptr<IPreferences> preferences_;
    std::shared_ptr<IClock> clock_;

    bool isInitialized_ = false;
    // Empty until the first load. A finished source stays until the next load replaces it.
    std::optional<CompletionSource<bool>> adsLoadCompletionSource_;
    // Made anew for each show and emptied when the ad closes. After a failed display it stays,
    // already settled, until the next show.
    std::optional<CompletionSource<bool>> adsShowCompletionSource_;
    UtcTime adsStartTime_{};
    std::string currentInterstitialPlacement_;
    // Failed loads in a row since the last success.
    int retryAttempt_ = 0;
    UtcTime lastInterstitialShowTime_ = NeverShown;
    Subscriptions callbacks_;
};

}  // namespace quillon
