/*
 * Shows and hides the banner through the mediation service, with a short wait before each show.
 * The SDK's initialized event creates the banner and leaves it hidden; until then ShowBanner drops
 * its request. ShowBanner and HideBanner share delayedShow_, the handle of the waiting show, so
 * that the latest call decides what happens.
 */
#include "game/AdvertisementModule/src/Feature/AdBannerController.h"

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "game/AdvertisementModule/src/Feature/AdLog.h"

namespace quillon {

void AdBannerController::Initialize() {
    callbacks_ += mediation_->OnSdkInitialized.Subscribe(this, &AdBannerController::OnSdkInitialized);
    callbacks_ += mediation_->OnBannerLoaded.Subscribe([](const AdInfo&) { log::Info("[ADS] Banner loaded"); });
    callbacks_ += mediation_->OnBannerLoadFailed.Subscribe([](const std::string&, const AdError& error) {
        log::Info("[ADS] Banner failed to load: {} {}", static_cast<int>(error.Code), error.Message);
    });
    // Revenue goes to the subscribers of OnImpressionRevenue first, then to the log and to
    // analytics.
    callbacks_ += mediation_->OnBannerRevenuePaid.Subscribe([this](const AdInfo& adInfo) {
        OnImpressionRevenue.Raise(adInfo);
        LogAd("Banner revenue paid : ", adInfo);
        analyticModel_->SendImpressionFirebase(adInfo);
    });
    callbacks_ += mediation_->OnBannerClicked.Subscribe([](const AdInfo&) { log::Info("[ADS] Banner clicked"); });
}

// A request made before the SDK is ready is not remembered, so the caller has to ask again.
void AdBannerController::ShowBanner() {
    log::Info("[ADS] Trying to show banner...");
    if (!isInitialized_) {
        log::Warning("[ADS] Cant show ads because SDK not initialized yet !");
        return;
    }
    analyticModel_->SendShowBanner();
    mediation_->StartBannerAutoRefresh(adUnits_->BannerId);
    // A second call within the delay restarts the wait, so two quick calls lead to one show.
    StopDelayedShow();
    delayedShow_ = coroutineProvider_->StartCoroutine(
        [this](CancellationToken token) { return ShowAfterDelayAsync(std::move(token)); });
}

void AdBannerController::HideBanner() {
    StopDelayedShow();
    mediation_->HideBanner(adUnits_->BannerId);
    mediation_->StopBannerAutoRefresh(adUnits_->BannerId);
}

// The flag changes only here. Hiding right after creation also stops the refresh, which ShowBanner
// starts again.
void AdBannerController::OnSdkInitialized() {
    isInitialized_ = true;
    mediation_->CreateBanner(adUnits_->BannerId);
    HideBanner();
}

Task<> AdBannerController::ShowAfterDelayAsync(CancellationToken token) {
    co_await Delay(BannerDelayTime, token);
    // The wait is over, so the handle is dropped and a later StopDelayedShow finds nothing to
    // stop.
    delayedShow_.reset();
    mediation_->ShowBanner(adUnits_->BannerId);
}

// A hide that came during the wait would otherwise be undone by the show at its end.
void AdBannerController::StopDelayedShow() {
    // The exchange empties the member before the coroutine is stopped.
    if (auto show = std::exchange(delayedShow_, std::nullopt)) coroutineProvider_->StopCoroutine(*show);
}

}  // namespace quillon
