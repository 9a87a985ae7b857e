/*
 * Starts the ad mediation in a fixed order: the privacy answers, log level, key and user id are
 * handed over first, and InitializeSdk runs last.
 */
#include "game/AdvertisementModule/src/Feature/AppLovinAds.h"

#include "engine/core/Log.h"
#include "game/Helpers/src/Infrastructure/IgnoredArgument.h"

namespace quillon {

void AppLovinAds::Initialize(bool isConsentGranted, bool doNotSell) {
    log::Info("[ADS] AppLovin initialization");
    mediation_->SetHasUserConsent(isConsentGranted);
    mediation_->SetDoNotSell(doNotSell);
    const auto verbose = debugMode_->GetDebugModeArgument(DebugKey);
    // Verbose logging needs the argument with some text; given bare it is reported and leaves
    // logging as usual.
    if (verbose && verbose->empty()) {
        LogIgnoredArgument(DebugKey, *verbose, "a non-empty value", "the ad service logs as usual");
    }
    mediation_->SetVerboseLogging(verbose && !verbose->empty());
    log::Info("[ADS] SetSdkKey");
    mediation_->SetSdkKey(adUnits_->SDKKey);
    log::Info("[ADS] SetUserId");
    mediation_->SetUserId(userProfile_->UserId().value_or(""));
    log::Info("[ADS] InitializeSdk");
    mediation_->InitializeSdk();
    isInitialized_ = true;
}

}  // namespace quillon
