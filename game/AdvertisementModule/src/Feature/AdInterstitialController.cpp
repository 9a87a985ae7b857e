/*
 * Loads interstitials ahead of time and shows them on request, driven by the events of the
 * mediation service. The SDK's initialized event starts the first load; a closed ad, a failed
 * display and a failed load each lead to another attempt. Two completion sources join the
 * callbacks to the waiting coroutine: one tells ShowInterstitial how the load ended, the other how
 * the display ended. Initialize must run first, because it subscribes the handlers that settle
 * both.
 */
#include "game/AdvertisementModule/src/Feature/AdInterstitialController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tasks/Combinators.h"
#include "engine/tasks/Waits.h"
#include "game/AdvertisementModule/src/Feature/AdLog.h"
#include "game/AdvertisementModule/src/Feature/ShowTimePreference.h"

namespace quillon {
namespace {

// Keeps fractions: from 10:00:00 to 10:00:12.25 gives 12.25. The result is negative when `to` is
// the earlier time.
double SecondsBetween(UtcTime from, UtcTime to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

Seconds AdInterstitialController::RetryDelay(int retryAttempt) {
    // Attempts above 6 count as 6: attempt 3 gives 2^3 = 8 ms, attempt 9 gives 2^6 = 64 ms.
    return std::chrono::duration<double, std::milli>(std::pow(2.0, std::min(6, retryAttempt)));
}

void AdInterstitialController::Initialize() {
    lastInterstitialShowTime_ = ReadShowTime(*preferences_, LastShowTimeKey);
    callbacks_ += mediation_->OnSdkInitialized.Subscribe([this] {
        // Set before the load, because LoadInterstitial turns back while the flag is false.
        isInitialized_ = true;
        LoadInterstitial(false);
    });
    callbacks_ += mediation_->OnInterstitialLoaded.Subscribe(this, &AdInterstitialController::OnLoaded);
    callbacks_ += mediation_->OnInterstitialLoadFailed.Subscribe(
        [this](const std::string&, const AdError& error) { OnLoadFailed(error); });
    callbacks_ += mediation_->OnInterstitialDisplayed.Subscribe(
        [](const AdInfo& adInfo) { LogAd("Interstitial start display ad : ", adInfo); });
    callbacks_ += mediation_->OnInterstitialDisplayFailed.Subscribe(
        [this](const AdError& error, const AdInfo&) { OnDisplayFailed(error); });
    callbacks_ += mediation_->OnInterstitialClicked.Subscribe(
        [](const AdInfo& adInfo) { LogAd("Interstitial has been clicked : ", adInfo); });
    callbacks_ += mediation_->OnInterstitialHidden.Subscribe(this, &AdInterstitialController::OnHidden);
    callbacks_ += mediation_->OnInterstitialRevenuePaid.Subscribe([this](const AdInfo& adInfo) {
        OnImpressionRevenue.Raise(adInfo);
        LogAd("Interstitial revenue paid : ", adInfo);
        analyticModel_->SendImpressionFirebase(adInfo);
    });
}

// Gives true once the ad has been shown and closed, and false when the SDK is not ready, no ad
// could be had or the display failed. With waitAdLoading false, a missing ad is requested for a
// later call and this one ends at once.
Task<bool> AdInterstitialController::ShowInterstitial(std::string placementName, bool waitAdLoading) {
    log::Info("[ADS] Show inter: {}", placementName);
    if (!isInitialized_) {
        log::Warning("[ADS] Cant show ads because SDK not initialized yet !");
        co_return false;
    }
    if (!IsReady()) {
        if (!waitAdLoading) {
            LoadInterstitial(false);
            log::Info("[ADS] IsInterstitialReady - False");
            co_return false;
        }
        LoadInterstitial(true);
        // LoadInterstitial can return early without making a source, so there may be nothing to
        // wait on.
        if (!adsLoadCompletionSource_) co_return false;
        // The task is kept locally because a later load may replace a finished source.
        // Cancellation is tested before the result is read, so a player who gives up in the popup
        // yields false here.
        const Task<bool> load = adsLoadCompletionSource_->GetTask();
        if (co_await WasCancelled(load) || !load.Result()) co_return false;
    }

    // The source exists before the ad is requested, so that the display callbacks find it. Its
    // task is taken now because OnHidden empties the member.
    adsShowCompletionSource_ = CompletionSource<bool>();
    const Task<bool> shown = adsShowCompletionSource_->GetTask();
    currentInterstitialPlacement_ = placementName;
    adsStartTime_ = clock_->UtcNow();
    analyticModel_->SendShowInterstitial(placementName);
    mediation_->ShowInterstitial(adUnits_->InterstitialId, placementName);
    co_return co_await shown;
}

void AdInterstitialController::LoadInterstitial(bool isShowPopup) {
    if (!isInitialized_) {
        log::Warning("[ADS] Cant load ads because SDK not initialized yet !");
        return;
    }
    if (IsReady()) return;
    // A load that is still under way keeps its source, so that whoever waits on it hears how it ended.
    if (!adsLoadCompletionSource_ || adsLoadCompletionSource_->IsDone())
        adsLoadCompletionSource_ = CompletionSource<bool>();
    // The popup gets the very source that ShowInterstitial waits on, so cancelling there ends the
    // wait.
    if (isShowPopup) adVideoModel_->ShowPopupAsync(*adsLoadCompletionSource_).Detach();
    mediation_->LoadInterstitial(adUnits_->InterstitialId);
}

Task<> AdInterstitialController::RetryAfterAsync(Seconds delay) {
    co_await Delay(delay);
    // Asks again whether an ad is ready, so nothing is requested if one arrived during the delay.
    LoadInterstitial(false);
}

void AdInterstitialController::OnLoaded(const AdInfo& adInfo) {
    LogAd("Interstitial ad is ready to show : ", adInfo);
    retryAttempt_ = 0;
    if (adsLoadCompletionSource_) adsLoadCompletionSource_->SetResult(true);
}

// Whoever waits hears of the failure now and does not wait for the retry. The finished source is
// then replaced by the retry's load. The count goes up first, so the first failure waits
// RetryDelay(1), and OnLoaded sets it back to 0.
void AdInterstitialController::OnLoadFailed(const AdError& error) {
    log::Warning("[ADS] Interstitial load failed! Error : {} {}", static_cast<int>(error.Code), error.Message);
    ++retryAttempt_;
    if (adsLoadCompletionSource_) adsLoadCompletionSource_->SetResult(false);
    RetryAfterAsync(RetryDelay(retryAttempt_)).Detach();
}

void AdInterstitialController::OnHidden(const AdInfo&) {
    if (adsShowCompletionSource_) adsShowCompletionSource_->SetResult(true);
    analyticModel_->SendAnalyticsInterstitialViewed();
    // The stored show time comes from unbiasedTime_, while the duration below uses clock_ at both
    // ends, so that the two readings can be compared.
    lastInterstitialShowTime_ = unbiasedTime_->UtcNow();
    WriteShowTime(*preferences_, LastShowTimeKey, lastInterstitialShowTime_);
    adsShowCompletionSource_.reset();
    const double duration = SecondsBetween(adsStartTime_, clock_->UtcNow());
    analyticModel_->SendInterstitialClosed(currentInterstitialPlacement_, duration);
    log::Info("[ADS] Interstitial has been closed!");
    log::Info("[ADS] Ads duration for {} was {}", currentInterstitialPlacement_, duration);
    LoadInterstitial(false);
}

// The last show time stays as it was, so an ad that failed to display does not count as shown.
void AdInterstitialController::OnDisplayFailed(const AdError& error) {
    log::Warning("[ADS] Interstitial ad failed to display! Error : {} {}", static_cast<int>(error.Code), error.Message);
    if (adsShowCompletionSource_) adsShowCompletionSource_->SetResult(false);
    LoadInterstitial(false);
}

}  // namespace quillon
