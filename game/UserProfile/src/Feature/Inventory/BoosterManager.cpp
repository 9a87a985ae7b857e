/*
 * Gives, uses and reads boosters as counts in the inventory, which holds all the state. A change
 * is a signed transaction, negative for use and positive for giving. Both forms of
 * GiveBoosterAsync read the count beforehand and let Logged work out the one that the caller gets.
 */
#include "game/UserProfile/src/Feature/Inventory/BoosterManager.h"

#include "engine/core/Log.h"

namespace quillon {

Task<bool> BoosterManager::UseBoosterAsync(std::string boosterID, int amount) {
    // This count serves the log alone; whether there are enough boosters is for the transaction to
    // decide.
    const int count = co_await inventory_->GetCount(boosterID);
    log::Info("Booster current count : {0}", count);
    if (!co_await inventory_->MakeInventoryTransaction(boosterID, -amount)) {
        log::Info("User haven't booster in inventory ro use: {}. Usage skipped.", boosterID);
        co_return false;
    }
    log::Info("Booster used; New count : {0}", count - amount);
    co_return true;
}

Task<BoosterInfo> BoosterManager::GetBoosterAsync(std::string boosterId) {
    const int count = co_await inventory_->GetCount(boosterId);
    co_return {.ID = std::move(boosterId), .Count = count};
}

namespace {

// With 3 held and 2 given the count becomes 5, while a refused or repeated grant leaves it at 3.
// The repeat is tested first because such a grant is marked as accepted too.
BoosterGrant Logged(BoosterGrant grant, int count) {
    if (grant.givenBefore) {
        log::Info("Booster given before; Count : {}", grant.Count);
    } else if (grant.accepted) {
        grant.Count += count;
        log::Info("Booster given; New count : {}", grant.Count);
    } else {
        log::Info("Can't give booster!");
    }
    return grant;
}

}  // namespace

Task<BoosterGrant> BoosterManager::GiveBoosterAsync(std::string boosterId, int count) {
    BoosterGrant grant{co_await GetBoosterAsync(boosterId)};
    grant.accepted = co_await inventory_->MakeInventoryTransaction(std::move(boosterId), count);
    co_return Logged(grant, count);
}

Task<BoosterGrant> BoosterManager::GiveBoosterAsync(std::string boosterId, int count, std::string grant) {
    // The id is copied here because the transaction below takes it by move.
    BoosterGrant given{co_await GetBoosterAsync(boosterId)};
    const GrantResult result =
        co_await inventory_->MakeGrantTransaction({SeveralItem{std::move(boosterId), count}}, std::move(grant));
    given.accepted = result != GrantResult::Refused;
    given.givenBefore = result == GrantResult::GivenBefore;
    co_return Logged(given, count);
}

}  // namespace quillon
