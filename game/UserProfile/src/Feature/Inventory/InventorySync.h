#pragma once

#include <memory>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "game/GameCommon/src/Infrastructure/Loading/INetworkLoadingIndicator.h"
#include "game/UserProfile/src/Feature/Inventory/Balances.h"
#include "game/UserProfile/src/Feature/Inventory/InventoryBackend.h"
#include "game/UserProfile/src/Infrastructure/Backend/IPlayFabConnectionChecker.h"
#include "game/UserProfile/src/Infrastructure/Inventory/IInventoryLocalData.h"

namespace quillon {

/// Loads the backend's balances, and sends it the queue.
///
/// Whatever fails, each change is in exactly one of two places: the queue, or `Loaded`. A transaction moves from the
/// first to the second when the backend is known to have applied it, and balances are taken over only while it is
/// known whether they include the batch that was last sent. That is why loading and sending take turns.
class InventorySync final : public TaskOwner {
public:
    struct LoadOptions {
        bool isShowLoadingIndicator = false;
        bool isUpdatingUI = true;
    };

    InventorySync(std::shared_ptr<InventoryBackend> backend, std::shared_ptr<IInventoryLocalData> inventoryLocalData,
                  std::shared_ptr<INetworkLoadingIndicator> networkLoadingIndicator,
                  std::shared_ptr<IPlayFabConnectionChecker> playFabConnectionChecker, std::shared_ptr<IClock> clock);

    /// A load that was to update the interface has ended, with or without new balances.
    Event<> OnLoaded;

    /// Empty until a load has succeeded.
    const Balances& Loaded() const { return balances_; }

    /// Joins a load that is running. After five failed attempts it ends with the old balances.
    Task<> LoadInventory(LoadOptions options);
    /// Never fails, and does nothing while another runs.
    Task<> SyncAsync();

private:
    Task<> RunLoadAsync(LoadOptions options);
    Task<> WaitForUpdateTimeout();
    /// Whether new balances can be told apart from the queue.
    Task<bool> PrepareForLoad();
    /// False when the backend did not say which they are.
    Task<bool> DropProcessedAsync();

    Task<> RunSyncAsync();
    Task<> SendQueueAsync();
    /// False when the batch stays queued.
    Task<bool> SendBatchAsync(std::string batchId);

    std::shared_ptr<InventoryBackend> backend_;
    std::shared_ptr<IInventoryLocalData> inventoryLocalData_;
    std::shared_ptr<INetworkLoadingIndicator> networkLoadingIndicator_;
    std::shared_ptr<IPlayFabConnectionChecker> playFabConnectionChecker_;
    std::shared_ptr<IClock> clock_;
    Balances balances_;
    std::optional<UtcTime> lastInventoryUpdate_;
    Task<> loading_;
    Task<> sending_;
    bool isProcessingInventorySync_ = false;
};

}  // namespace quillon
