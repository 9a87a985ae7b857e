#pragma once

namespace quillon {

/// Starts the ad-mediation service.
class IAdvertisement {
public:
    virtual ~IAdvertisement() = default;

    /// Once, with the player's answers for the mediation network.
    virtual void Initialize(bool isConsentGranted, bool doNotSell) = 0;
    /// The service's own page of its state, for developers.
    virtual void ShowMediationDebugger() = 0;
};

}  // namespace quillon
