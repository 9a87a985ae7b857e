#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "game/ProjectItems/src/Infrastructure/SeveralItem.h"
#include "services/backend/BackendTypes.h"

namespace quillon {

/// How a reward that is paid once came out.
enum class GrantResult { Refused, Given, GivenBefore };

/// The player's items and currencies. A balance is the backend's plus the changes that wait on the device, so
/// spending and granting need no network. Asking for one initialises the inventory if nobody has begun to.
class IInventory {
public:
    virtual ~IInventory() = default;

    virtual bool IsInitialized() const = 0;
    /// As the backend has them, without the waiting changes.
    virtual const std::vector<ItemRecord>& CurrentItems() const = 0;

    Event<> InventoryUpdated;

    /// Waits for the sign-in and the trusted clock, then loads the balances.
    virtual Task<> Init(bool isShowLoadingIndicator) = 0;
    /// Sends the waiting changes. Never fails: what could not be sent stays.
    virtual Task<> SyncCachedInventoryAsync() = 0;

    /// An item or a currency. Its remaining uses always have a value.
    virtual Task<ItemRecord> GetItemById(std::string itemId) = 0;
    virtual Task<int> GetCount(std::string itemId) = 0;
    virtual Task<bool> IsUnlimitedItemActive(std::string itemId) = 0;

    /// True once the change is on the disk. False, with nothing changed, when a balance would go below zero or
    /// the change could not be stored.
    virtual Task<bool> MakeInventoryTransaction(std::vector<SeveralItem> items) = 0;
    Task<bool> MakeInventoryTransaction(std::string itemId, int amount) {
        return MakeInventoryTransaction(std::vector{SeveralItem{std::move(itemId), amount}});
    }
    /// The same for a reward that `grant` names by what it pays for: a day of the calendar, a checkpoint. A grant
    /// that this device has queued before, sent or not, is not made again.
    virtual Task<GrantResult> MakeGrantTransaction(std::vector<SeveralItem> items, std::string grant) = 0;

    virtual Task<std::optional<UtcTime>> GetUnlimitedItemExpirationDate(std::string itemId) = 0;
};

class IInventoryDebug {
public:
    virtual ~IInventoryDebug() = default;

    virtual Task<> ForceLoadInventory() = 0;
};

}  // namespace quillon
