/*
 * Declares the rewarded video controller, which offers both events and an awaitable result for the
 * same show. The outcome and the closing have separate sources, because a video can close without
 * a reward. Placement and start time are kept from the request until the closing, where analytics
 * needs them.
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
#include "game/AdvertisementModule/src/Infrastructure/IAdRewardedController.h"
#include "game/UserProfile/src/Infrastructure/IUnbiasedTime.h"
#include "services/ads/IAdMediation.h"

namespace quillon {

/// Loads a video only when asked, and never retries a failed load by itself.
class AdRewardedController final : public IAdRewardedController,
                                   public IInitializable,
                                   public IDisposable,
                                   public TaskOwner {
public:
    // The preferences key for the time of the last reward. Renaming it would lose the times
    // already stored.
    static constexpr auto LastShowTimeKey = "LastRewardedShowTime";

    AdRewardedController(std::shared_ptr<AppLovinAnalyticModel> analyticModel,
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

    // Reads the stored time and subscribes the handlers that settle the sources, so it must run
    // before any show.
    void Initialize() override;
    void Dispose() override { callbacks_.Clear(); }

    // The answer comes from the mediation service at each call and can change between two calls.
    bool IsRewardedReady() const override { return mediation_->IsRewardedAdReady(adUnits_->RewardedId); }
    UtcTime LastRewardedShowTime() const override { return lastRewardedShowTime_; }
    // Does nothing when a video is ready. With isShowPopup, the loading popup opens and can cancel
    // the load's source.
    void LoadDefaultRewardedAd(bool isShowPopup) override;
    /// Fails with the cancellation when the player gives up on a video that is loading.
    Task<> ShowRewarded(std::string placementName, bool waitAdLoading) override;
    // Waits for a missing video to load, with the popup open. A cancelled load passes through to
    // the caller as ShowRewarded's failure.
    Task<bool> ShowRewardedAsync(std::string placement) override;

private:
    // Settles the outcome and raises OnRewardedAdCompleted, but only for the first result a source
    // receives.
    void HandleAdComplete(bool success);
    void HandleAdHidden();

    void OnLoaded(const AdInfo& adInfo);
    void OnReceivedReward(const AdReward& reward);
    void OnHidden(const AdInfo& adInfo);
    void OnDisplayFailed(const AdError& error);

    std::shared_ptr<AppLovinAnalyticModel> analyticModel_;
    std::shared_ptr<IUnbiasedTime> unbiasedTime_;
    std::shared_ptr<AdVideoModel> adVideoModel_;
    std::shared_ptr<IAdMediation> mediation_;
    std::shared_ptr<AdUnits> adUnits_;
    std::shared_ptr<IPreferences> preferences_;
    std::shared_ptr<IClock> clock_;

    UtcTime adsStartTime_{};
    std::string currentRewardedPlacement_;
    bool isInitialized_ = false;
    // Empty until the first load that finds no video ready. A settled source stays until the next
    // load replaces it.
    std::optional<CompletionSource<bool>> adsLoadCompletionSource_;
    // This and the closing source are not optional, so the handlers can settle them even when no
    // ShowRewardedAsync is waiting. That method renews both at its start.
    CompletionSource<bool> adCompletionSource_;
    CompletionSource<> adHiddenSource_;
    UtcTime lastRewardedShowTime_ = NeverShown;
    // Declared last and so destroyed first, before the members its handlers use.
    Subscriptions callbacks_;
};

}  // namespace quillon
