/*
 * Reads two answers from the consent service and passes them to the advertisement service in a
 * single call, without waiting for anything.
 */
#pragma once

#include <memory>

#include "game/AdvertisementModule/src/Infrastructure/IAdvertisement.h"
#include "game/GDPR/src/Infrastructure/IConsentService.h"
#include "game/GameCommon/src/Infrastructure/Commands/ICommand.h"

namespace quillon {

/// Starts ads with the player's answers for the mediation network, and only those.
class AdvertisementInitializeCommand final : public ICommand {
public:
    AdvertisementInitializeCommand(std::shared_ptr<IAdvertisement> advertisement,
                                   std::shared_ptr<IConsentService> consentService)
        : advertisement_(std::move(advertisement)), consentService_(std::move(consentService)) {}

    Task<> ExecuteAsync(CancellationToken cancellationToken) override {
        // A cancelled start-up stops here, before the ads are started.
        cancellationToken.ThrowIfCancelled();
        // Consent comes first and permission to sell data second. Both are read at this moment, so
        // a later change of mind does not pass through here.
        advertisement_->Initialize(consentService_->IsConsentGranted(ServiceConsent::AppLovin),
                                   consentService_->IsCanSellData(ServiceConsent::AppLovin));
        co_return;
    }

private:
    std::shared_ptr<IAdvertisement> advertisement_;
    std::shared_ptr<IConsentService> consentService_;
};

}  // namespace quillon
