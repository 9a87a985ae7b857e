#include "game/GameCommon/src/Feature/Boosters/BoosterHandlerService.h"

#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParametersNames.h"
#include "game/ProjectItems/src/Infrastructure/InventoryItems.h"

namespace quillon {

Task<bool> BoosterHandlerService::GiveHintsAsync(int amount, std::string source) {
    return GiveBoosterAsync(InventoryItems::BoosterHintID, amount, std::move(source));
}

Task<bool> BoosterHandlerService::GiveBoosterAsync(std::string boosterId, int amount, std::string source) {
    const BoosterGrant grant = co_await boosterManager_->GiveBoosterAsync(boosterId, amount);
    analytics_->SendEvent(AnalyticEventNames::BoosterReceived,
                          {{AnalyticParametersNames::Source, source},
                           {AnalyticParametersNames::CurrencyPrefix + boosterId, std::to_string(amount)}});
    co_return grant.accepted;
}

}  // namespace quillon
