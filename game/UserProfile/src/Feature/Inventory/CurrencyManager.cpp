/*
 * Changes currency balances through inventory transactions and answers with the resulting count.
 * Giving and spending share ChangeAsync, and differ there in the test for sufficient funds and in
 * the sign of the change.
 */
#include "game/UserProfile/src/Feature/Inventory/CurrencyManager.h"

#include "engine/core/Log.h"

namespace quillon {
namespace {

constexpr auto Prefix = "[Currency]";

template <class... Args>
void SendLog(fmt::format_string<Args...> format, Args&&... args) {
    log::Info("{} {}", Prefix, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace

Task<int> CurrencyManager::GiveCurrencyAsync(std::string currencyId, int amount) {
    return ChangeAsync(std::move(currencyId), amount, Direction::Give);
}

Task<int> CurrencyManager::SpendCurrencyAsync(std::string currencyId, int amount) {
    return ChangeAsync(std::move(currencyId), amount, Direction::Spend);
}

// The answer is a balance, not a success flag: spending 30 of 100 gives 70, and a refused spend
// gives 100.
Task<int> CurrencyManager::ChangeAsync(std::string currencyId, int amount, Direction direction) {
    const int count = co_await inventory_->GetCount(currencyId);
    SendLog("Currency {0} count : {1}", currencyId, count);
    // Overspending ends here, before a transaction is asked for.
    if (direction == Direction::Spend && count < amount) {
        SendLog("Not enough currency: {0} for transaction. Need {1} but you have only {2}", currencyId, amount, count);
        co_return count;
    }
    const int change = direction == Direction::Spend ? -amount : amount;
    if (!co_await inventory_->MakeInventoryTransaction(currencyId, change)) {
        SendLog("User transaction failed for currency: {0} amount: {1}.", currencyId, amount);
        co_return count;
    }
    SendLog("Currency {0} used; New count: {1}", currencyId, count + change);
    // Worked out from the count read at the start, not read again.
    co_return count + change;
}

}  // namespace quillon
