/*
 * Gives boosters through the booster manager and reports them to analytics once the manager has
 * answered. The result tells the caller whether the grant was accepted.
 */
#include "game/GameCommon/src/Feature/Boosters/BoosterHandlerService.h"

#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParametersNames.h"
#include "game/ProjectItems/src/Infrastructure/InventoryItems.h"

namespace quillon {

Task<bool> BoosterHandlerService::GiveHintsAsync(int amount, std::string source, std::string grant) {
    const BoosterGrant given =
        co_await boosterManager_->GiveBoosterAsync(InventoryItems::BoosterHintID, amount, std::move(grant));
    // A grant given before is not reported again, yet the caller still gets its accepted flag.
    if (!given.givenBefore) SendReceived(InventoryItems::BoosterHintID, amount, source);
    co_return given.accepted;
}

Task<bool> BoosterHandlerService::GiveBoosterAsync(std::string boosterId, int amount, std::string source) {
    // No grant name is passed here, so the event does not depend on an earlier one.
    const BoosterGrant grant = co_await boosterManager_->GiveBoosterAsync(boosterId, amount);
    SendReceived(boosterId, amount, source);
    co_return grant.accepted;
}

void BoosterHandlerService::SendReceived(const std::string& boosterId, int amount, const std::string& source) {
    // The booster's id becomes part of the parameter name, with the amount as text for its value.
    analytics_->SendEvent(AnalyticEventNames::BoosterReceived,
                          {{AnalyticParametersNames::Source, source},
                           {AnalyticParametersNames::CurrencyPrefix + boosterId, std::to_string(amount)}});
}

}  // namespace quillon
