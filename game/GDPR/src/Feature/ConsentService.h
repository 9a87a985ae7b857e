#pragma once

#include <string_view>

#include "game/GDPR/src/Infrastructure/IConsentService.h"

namespace quillon {

class ConsentService final : public IConsentService {
public:
    /// The id of the service's template in the consent platform's catalogue.
    static std::optional<std::string_view> GetConsentId(ServiceConsent service);
    /// A record for every service, none of them granted.
    static ConsentList Catalogue();

    bool IsInitialized() const override { return consents_.has_value(); }
    void Initialize(ConsentList consents) override { consents_ = std::move(consents); }
    void InitializeDummyData() override;

    bool IsConsentGranted(ServiceConsent service) const override;
    bool IsCanSellData(ServiceConsent) const override { return false; }
    std::optional<ConsentRecord> TryGetConsent(ServiceConsent service) const override;

private:
    std::optional<ConsentList> consents_;
};

}  // namespace quillon
