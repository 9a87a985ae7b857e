#include "game/AdvertisementModule/src/Feature/AppLovinAds.h"

#include "engine/core/Log.h"

namespace quillon {

void AppLovinAds::Initialize(bool isConsentGranted, bool doNotSell) {
    log::Info("[ADS] AppLovin initialization");
    mediation_->SetHasUserConsent(isConsentGranted);
    mediation_->SetDoNotSell(doNotSell);
    mediation_->SetVerboseLogging(!debugMode_->GetDebugModeArgument(DebugKey).value_or("").empty());
    log::Info("[ADS] SetSdkKey");
    mediation_->SetSdkKey(adUnits_->SDKKey);
    log::Info("[ADS] SetUserId");
    mediation_->SetUserId(userProfile_->UserId().value_or(""));
    log::Info("[ADS] InitializeSdk");
    mediation_->InitializeSdk();
    isInitialized_ = true;
}

}  // namespace quillon
