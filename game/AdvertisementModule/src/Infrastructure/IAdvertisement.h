#pragma once

namespace quillon {

/// The ad-mediation service's start.
class IAdvertisement {
public:
    virtual ~IAdvertisement() = default;

    virtual void Initialize(bool isConsentGranted, bool doNotSell) = 0;
    /// The service's own screen for looking into its networks.
    virtual void ShowMediationDebugger() = 0;
};

}  // namespace quillon
