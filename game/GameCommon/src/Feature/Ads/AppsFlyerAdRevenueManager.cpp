/*
 * Starts the attribution service's ad-revenue log, then passes it the impressions of the
 * interstitial, rewarded and banner controllers through one shared handler. In debug mode the
 * handler also writes the impression's details to the game's log.
 */
#include "game/GameCommon/src/Feature/Ads/AppsFlyerAdRevenueManager.h"

#include "engine/core/Log.h"

namespace quillon {

void AppsFlyerAdRevenueManager::Initialize() {
    attribution_->StartAdRevenue();
    log::Info("[ADS] AppsFlyerAdRevenueManager initialized");
    // Read once and before the subscriptions, so the first impression already finds the flag set.
    // A later change of the debug mode has no effect here.
    isDebug_ = debugMode_->SometimeWasStartedFromDebugDeeplink();
    if (isDebug_) attribution_->SetAdRevenueDebug(true);
    // The list holds pointers because a braced list copies its elements, and the subscriptions
    // must go to the controllers' own events.
    for (Event<AdInfo>* impressions :
         {&interstitialController_->OnImpressionRevenue, &rewardedController_->OnImpressionRevenue,
          &bannerController_->OnImpressionRevenue})
        impressions_ += impressions->Subscribe(this, &AppsFlyerAdRevenueManager::OnImpressionRevenue);
}

void AppsFlyerAdRevenueManager::OnImpressionRevenue(const AdInfo& adInfo) const {
    if (isDebug_) {
        const std::string rule(58, '-');
        log::Info("{}", rule);
        log::Info("[ADS] AppsFlyer AdRevenue Data:");
        log::Info("adInfo.AdUnitIdentifier: {},", adInfo.AdUnitIdentifier);
        log::Info("adInfo.AdFormat: {},", adInfo.AdFormat);
        log::Info("adInfo.NetworkName: {}", adInfo.NetworkName);
        log::Info("adInfo.NetworkPlacement: {}", adInfo.NetworkPlacement);
        log::Info("adInfo.Placement: {}", adInfo.Placement);
        log::Info("adInfo.CreativeIdentifier: {}", adInfo.CreativeIdentifier);
        log::Info("adInfo.Revenue: {}", adInfo.Revenue);
        log::Info("adInfo.RevenuePrecision: {}", adInfo.RevenuePrecision);
        log::Info("adInfo.WaterfallInfo: {}", adInfo.WaterfallInfo);
        log::Info("adInfo.DspName: {}", adInfo.DspName);
        log::Info("{}", rule);
    }
    // Sent in debug mode as well. The monetization network comes from the impression, while the
    // mediation network and the currency are the same for all.
    attribution_->LogAdRevenue({.monetizationNetwork = adInfo.NetworkName,
                                .mediationNetwork = MediationNetwork,
                                .revenue = adInfo.Revenue,
                                .currency = Currency,
                                .additionalParameters = {{"AdFormat", adInfo.AdFormat}}});
}

}  // namespace quillon
