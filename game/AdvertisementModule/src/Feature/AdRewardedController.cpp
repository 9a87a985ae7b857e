/*
 * Loads rewarded videos and reports whether the player earned the reward. The mediation events
 * settle three completion sources: one for the load, one for the outcome and one for the closing.
 * ShowRewarded only gets the video started, while ShowRewardedAsync also waits for whichever comes
 * first, outcome or closing. A load starts when the SDK is ready, after a video closes and after a
 * failed display; a failed load just tells whoever waits.
 */
#include "game/AdvertisementModule/src/Feature/AdRewardedController.h"

#include "engine/core/Log.h"
#include "engine/tasks/Combinators.h"
#include "game/AdvertisementModule/src/Feature/AdLog.h"
#include "game/AdvertisementModule/src/Feature/ShowTimePreference.h"

namespace quillon {

void AdRewardedController::Initialize() {
    lastRewardedShowTime_ = ReadShowTime(*preferences_, LastShowTimeKey);
    callbacks_ += mediation_->OnSdkInitialized.Subscribe([this] {
        // LoadDefaultRewardedAd does not look at isInitialized_, so it can run before the flag is
        // set. The flag guards ShowRewarded.
        LoadDefaultRewardedAd(false);
        isInitialized_ = true;
    });
    callbacks_ += mediation_->OnRewardedLoaded.Subscribe(this, &AdRewardedController::OnLoaded);
    callbacks_ += mediation_->OnRewardedLoadFailed.Subscribe([this](const std::string&, const AdError& error) {
        log::Warning("[ADS] Rewarded ad load failed! Error : {} {}", static_cast<int>(error.Code), error.Message);
        if (adsLoadCompletionSource_) adsLoadCompletionSource_->SetResult(false);
    });
    callbacks_ += mediation_->OnRewardedDisplayed.Subscribe(
        [](const AdInfo& adInfo) { LogAd("Rewarded start display ad : ", adInfo); });
    callbacks_ += mediation_->OnRewardedDisplayFailed.Subscribe(
        [this](const AdError& error, const AdInfo&) { OnDisplayFailed(error); });
    callbacks_ += mediation_->OnRewardedClicked.Subscribe(
        [](const AdInfo& adInfo) { LogAd("Rewarded ad has been clicked : ", adInfo); });
    callbacks_ += mediation_->OnRewardedHidden.Subscribe(this, &AdRewardedController::OnHidden);
    callbacks_ += mediation_->OnRewardedRevenuePaid.Subscribe([this](const AdInfo& adInfo) {
        OnImpressionRevenue.Raise(adInfo);
        LogAd("Rewarded revenue paid : ", adInfo);
        analyticModel_->SendImpressionFirebase(adInfo);
    });
    callbacks_ += mediation_->OnRewardedReceivedReward.Subscribe(
        [this](const AdReward& reward, const AdInfo&) { OnReceivedReward(reward); });
}

void AdRewardedController::LoadDefaultRewardedAd(bool isShowPopup) {
    if (IsRewardedReady()) {
        log::Info("[ADS] AppLovin rewarded ad is ready");
        return;
    }
    // A load that is still under way keeps its source, so that whoever waits on it hears how it ended.
    if (!adsLoadCompletionSource_ || adsLoadCompletionSource_->IsDone())
        adsLoadCompletionSource_ = CompletionSource<bool>();
    // The popup gets the same source that ShowRewarded waits on, so giving up there cancels that
    // wait.
    if (isShowPopup) adVideoModel_->ShowPopupAsync(*adsLoadCompletionSource_).Detach();
    mediation_->LoadRewardedAd(adUnits_->RewardedId);
}

// Ends once the video has been handed to the mediation service, not when it closes. Each early
// exit reports false through HandleAdComplete, so that ShowRewardedAsync is not left waiting.
Task<> AdRewardedController::ShowRewarded(std::string placementName, bool waitAdLoading) {
    log::Info("[ADS] Trying to show rewarded...");
    if (!isInitialized_) {
        log::Warning("[ADS] Cant show ads because SDK not initialized yet !");
        co_return HandleAdComplete(false);
    }
    if (!IsRewardedReady()) {
        if (!waitAdLoading) {
            LoadDefaultRewardedAd(false);
            log::Info("[ADS] AppLovin IsRewardedAdReady - False. Trying to load...");
            co_return HandleAdComplete(false);
        }
        LoadDefaultRewardedAd(true);
        log::Info("[ADS] AppLovin IsRewardedAdReady - False. Trying to load and continue");
        // A failed load gives false and is reported as such. A cancelled one throws from the
        // await, so neither HandleAdComplete nor the lines below run.
        if (!adsLoadCompletionSource_ || !co_await adsLoadCompletionSource_->GetTask())
            co_return HandleAdComplete(false);
    }

    currentRewardedPlacement_ = placementName;
    adsStartTime_ = clock_->UtcNow();
    analyticModel_->SendRewardedAdStarted(placementName);
    analyticModel_->SendShowRewarded();
    mediation_->ShowRewardedAd(adUnits_->RewardedId);
}

// Gives true only if the reward comes before the closing. If the video is closed first, `hidden`
// wins with index 1 and the answer is false. If ShowRewarded turns back early, `completed` already
// holds false.
Task<bool> AdRewardedController::ShowRewardedAsync(std::string placement) {
    adCompletionSource_ = CompletionSource<bool>();
    adHiddenSource_ = CompletionSource<>();
    // Both tasks are taken before the first wait, because another call would put new sources in
    // the members.
    const Task<bool> completed = adCompletionSource_.GetTask();
    const Task<> hidden = adHiddenSource_.GetTask();
    co_await ShowRewarded(std::move(placement), true);
    const std::size_t first = co_await WhenAny({completed, hidden});
    co_return first == 0 && completed.Result();
}

void AdRewardedController::HandleAdComplete(bool success) {
    // A source takes one result. When it already has one, the later outcome is dropped and the
    // event is not raised again.
    if (!adCompletionSource_.SetResult(success)) return;
    OnRewardedAdCompleted.Raise(success);
}

void AdRewardedController::HandleAdHidden() {
    adHiddenSource_.SetResult();
    OnRewardedAdHidden.Raise();
}

void AdRewardedController::OnLoaded(const AdInfo& adInfo) {
    LogAd("Rewarded ad is ready to show : ", adInfo);
    if (adsLoadCompletionSource_) adsLoadCompletionSource_->SetResult(true);
    // Sends what the mediation service says now, rather than assuming true.
    OnRewardedAdStateChanged.Raise(IsRewardedReady());
}

// Only an earned reward moves the last show time; a video closed early leaves it unchanged.
void AdRewardedController::OnReceivedReward(const AdReward& reward) {
    HandleAdComplete(true);
    lastRewardedShowTime_ = unbiasedTime_->UtcNow();
    WriteShowTime(*preferences_, LastShowTimeKey, lastRewardedShowTime_);
    log::Info("[ADS] Rewarded get reward: {} {}", reward.Label, reward.Amount);
}

void AdRewardedController::OnHidden(const AdInfo& adInfo) {
    // Counts from the request to show, not from the moment the video appears: asked for at
    // 12:00:00 and closed at 12:00:31.5, it gives 31.5.
    const double duration = std::chrono::duration<double>(clock_->UtcNow() - adsStartTime_).count();
    analyticModel_->SendRewardedAdEnded(currentRewardedPlacement_, duration);
    HandleAdHidden();
    LogAd("Rewarded ad was hidden : ", adInfo);
    // Fetches the next video without a popup, so that it can be ready before the player asks.
    LoadDefaultRewardedAd(false);
}

void AdRewardedController::OnDisplayFailed(const AdError& error) {
    log::Warning("[ADS] Rewarded ad failed to display! Error : {} {}", static_cast<int>(error.Code), error.Message);
    // Settles the outcome with false, since a video that never opened may bring no closing event
    // to end the wait.
    HandleAdComplete(false);
    LoadDefaultRewardedAd(false);
}

}  // namespace quillon
