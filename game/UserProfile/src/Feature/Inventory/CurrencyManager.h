/*
 * Declares access to currencies on top of the shared inventory, which holds the balances. Reading
 * and synchronising are passed straight on, while giving and spending meet in ChangeAsync.
 */
#pragma once

#include <memory>

#include "game/UserProfile/src/Infrastructure/Inventory/ICurrencyManager.h"
#include "game/UserProfile/src/Infrastructure/Inventory/IInventory.h"

namespace quillon {

class CurrencyManager final : public ICurrencyManager, public TaskOwner {
public:
    explicit CurrencyManager(std::shared_ptr<IInventory> inventory) : inventory_(std::move(inventory)) {}

    Task<> SyncLocalInventoryWithCloudAsync() override { return inventory_->SyncCachedInventoryAsync(); }
    Task<int> GetCurrencyAsync(std::string currencyId) override { return inventory_->GetCount(std::move(currencyId)); }
    Task<int> GiveCurrencyAsync(std::string currencyId, int amount) override;
    // Answers the earlier count if the spend did not go through.
    Task<int> SpendCurrencyAsync(std::string currencyId, int amount) override;

private:
    // Callers pass a positive amount either way, and the direction decides whether it is
    // subtracted.
    enum class Direction { Give, Spend };

    Task<int> ChangeAsync(std::string currencyId, int amount, Direction direction);

    std::shared_ptr<IInventory> inventory_;
};

}  // namespace quillon
