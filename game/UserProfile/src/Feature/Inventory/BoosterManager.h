/*
 * Declares the booster side of the inventory; counts and changes go through the shared IInventory,
 * and none are cached here.
 */
#pragma once

#include <memory>

#include "game/UserProfile/src/Infrastructure/Inventory/IBoosterManager.h"
#include "game/UserProfile/src/Infrastructure/Inventory/IInventory.h"

namespace quillon {

class BoosterManager final : public IBoosterManager, public TaskOwner {
public:
    explicit BoosterManager(std::shared_ptr<IInventory> inventory) : inventory_(std::move(inventory)) {}

    // The amount is given as a positive number and negated inside. False means that the
    // transaction was refused.
    Task<bool> UseBoosterAsync(std::string boosterID, int amount) override;
    Task<BoosterInfo> GetBoosterAsync(std::string boosterId) override;
    Task<BoosterGrant> GiveBoosterAsync(std::string boosterId, int count) override;
    // The grant's name lets the inventory recognise a repeated request and not add the boosters
    // again.
    Task<BoosterGrant> GiveBoosterAsync(std::string boosterId, int count, std::string grant) override;
    Task<> SyncLocalInventoryWithCloudAsync() override { return inventory_->SyncCachedInventoryAsync(); }

private:
    std::shared_ptr<IInventory> inventory_;
};

}  // namespace quillon
