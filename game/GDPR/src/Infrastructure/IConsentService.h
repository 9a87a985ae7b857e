#pragma once

#include <optional>

#include "game/GDPR/src/Infrastructure/ServiceConsent.h"
#include "services/consent/IConsentPlatform.h"

namespace quillon {

/// The player's consents, for the rest of the run.
class IConsentService {
public:
    virtual ~IConsentService() = default;

    /// The consents are in. Start-up waits for this.
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(ConsentList consents) = 0;
    /// Grants everything.
    virtual void InitializeDummyData() = 0;

    /// Always true for the game's own services; for any other, only with a record that says so.
    virtual bool IsConsentGranted(ServiceConsent service) const = 0;
    virtual bool IsCanSellData(ServiceConsent service) const = 0;
    virtual std::optional<ConsentRecord> TryGetConsent(ServiceConsent service) const = 0;
};

}  // namespace quillon
