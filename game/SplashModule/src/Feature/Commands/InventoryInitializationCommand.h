/*
 * Starts the inventory and then the booster synchronization, one after the other.
 */
#pragma once

#include <memory>

#include "game/GameCommon/src/Infrastructure/Boosters/IBoosterSynchronizationManager.h"
#include "game/GameCommon/src/Infrastructure/Commands/ICommand.h"
#include "game/UserProfile/src/Infrastructure/Inventory/IInventory.h"

namespace quillon {

class InventoryInitializationCommand final : public ICommand {
public:
    InventoryInitializationCommand(std::shared_ptr<IInventory> inventory,
                                   std::shared_ptr<IBoosterSynchronizationManager> boosterSynchronizationManager)
        : inventory_(std::move(inventory)), boosterSynchronizationManager_(std::move(boosterSynchronizationManager)) {}

    Task<> ExecuteAsync(CancellationToken) override {
        // Awaited before the boosters are touched: if it throws, their synchronization does not
        // start.
        co_await inventory_->Init(/*isShowLoadingIndicator=*/false);
        // The command ends only when this has finished too, so whoever awaits it can count on
        // both.
        co_await boosterSynchronizationManager_->InitializeAsync();
    }

private:
    std::shared_ptr<IInventory> inventory_;
    std::shared_ptr<IBoosterSynchronizationManager> boosterSynchronizationManager_;
};

}  // namespace quillon
