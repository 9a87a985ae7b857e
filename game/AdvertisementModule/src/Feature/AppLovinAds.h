/*
 * Hands start-up and the debugger page to the shared mediation service, with the user id drawn
 * from the profile, the log level from the debug arguments and the SDK key from the ad units.
 */
#pragma once

#include <memory>

#include "game/AdvertisementModule/src/Feature/AdUnits.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdvertisement.h"
#include "game/Helpers/src/Infrastructure/IDebugMode.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "services/ads/IAdMediation.h"

namespace quillon {

class AppLovinAds final : public IAdvertisement {
public:
    /// The debug link's argument that makes the service tell all.
    static constexpr auto DebugKey = "maxVerbose";

    // All four are kept for the object's lifetime and used without a null check, so each must be
    // set.
    AppLovinAds(std::shared_ptr<IUserProfile> userProfile, std::shared_ptr<IDebugMode> debugMode,
                std::shared_ptr<IAdMediation> mediation, std::shared_ptr<AdUnits> adUnits)
        : userProfile_(std::move(userProfile)),
          debugMode_(std::move(debugMode)),
          mediation_(std::move(mediation)),
          adUnits_(std::move(adUnits)) {}

    void Initialize(bool isConsentGranted, bool doNotSell) override;
    void ShowMediationDebugger() override { mediation_->ShowMediationDebugger(); }

private:
    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<IDebugMode> debugMode_;
    std::shared_ptr<IAdMediation> mediation_;
    std::shared_ptr<AdUnits> adUnits_;
    bool isInitialized_ = false;
};

}  // namespace quillon
