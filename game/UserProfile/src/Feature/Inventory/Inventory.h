/*
 * Declares the player's inventory: the balances that InventorySync has loaded, with the queue of
 * IInventoryLocalData on top. Lookups by id and transactions initialise it when needed, whereas
 * CurrentItems and ToString show the loaded balances alone.
 */
#pragma once

#include <memory>

#include "game/UserProfile/src/Feature/Inventory/InventorySync.h"
#include "game/UserProfile/src/Infrastructure/IUnbiasedTime.h"
#include "game/UserProfile/src/Infrastructure/Inventory/IInventory.h"

namespace quillon {

class Inventory final : public IInventory, public IInventoryDebug, public TaskOwner {
public:
    Inventory(std::shared_ptr<PlayFabAuthModule> playFabAuthModule, std::shared_ptr<IUnbiasedTime> unbiasedTime,
              std::shared_ptr<IInventoryLocalData> inventoryLocalData, std::shared_ptr<InventorySync> sync,
              std::shared_ptr<IClock> clock);

    bool IsInitialized() const override { return isInitialized_; }
    // Queued transactions are left out, unlike in GetItemById. The reference leads into
    // InventorySync's own balances, so it is not a snapshot.
    const std::vector<ItemRecord>& CurrentItems() const override { return sync_->Loaded().items; }

    Task<> Init(bool isShowLoadingIndicator) override;
    Task<> SyncCachedInventoryAsync() override { return sync_->SyncAsync(); }
    // Loads again even when the inventory is initialised, and leaves the two flags below as they
    // are.
    Task<> ForceLoadInventory() override { return sync_->LoadInventory({}); }

    Task<ItemRecord> GetItemById(std::string itemId) override;
    Task<int> GetCount(std::string itemId) override;
    Task<bool> IsUnlimitedItemActive(std::string itemId) override;
    Task<std::optional<UtcTime>> GetUnlimitedItemExpirationDate(std::string itemId) override;

    using IInventory::MakeInventoryTransaction;
    // This overload would hide the one for a single item, which is why the base's name is brought
    // in above.
    Task<bool> MakeInventoryTransaction(std::vector<SeveralItem> items) override;
    Task<GrantResult> MakeGrantTransaction(std::vector<SeveralItem> items, std::string grant) override;

    /// The backend's balances, a line each.
    std::string ToString() const { return sync_->Loaded().ToString(); }

private:
    Task<> InitInventoryIfNeeded();
    Balances With(const std::vector<SeveralItem>& pending) const;
    // The answer holds for the balances of this moment and must not be kept across an await.
    bool CanAfford(const std::vector<SeveralItem>& items) const;
    /// Once the inventory is initialised. Nothing may be awaited between the tests and the write, so that two spends
    /// cannot both have the last item, nor two payments both make a grant.
    bool Add(std::vector<SeveralItem> items, std::vector<std::string> grants);

    std::shared_ptr<PlayFabAuthModule> playFabAuthModule_;
    std::shared_ptr<IUnbiasedTime> unbiasedTime_;
    std::shared_ptr<IInventoryLocalData> inventoryLocalData_;
    std::shared_ptr<InventorySync> sync_;
    std::shared_ptr<IClock> clock_;
    // One flag says done and the other under way; either keeps InitInventoryIfNeeded from starting
    // Init.
    bool isInitialized_ = false;
    bool isProcessingInitialization_ = false;
    // Made from sync_ in the constructor, so it has to be declared after it.
    Subscription loaded_;
};

}  // namespace quillon
