/*
 * Answers what the player has by laying the queued transactions over the balances last loaded from
 * the backend, and queues new changes once they pass a test against that sum. A request first sees
 * to initialisation, then Add tests and writes in one go. The queue belongs to IInventoryLocalData
 * and the loaded balances to InventorySync; both are read anew for each lookup.
 */
#include "game/UserProfile/src/Feature/Inventory/Inventory.h"

#include <algorithm>
#include <limits>

#include <fmt/ranges.h>

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "game/UserProfile/src/Infrastructure/Backend/PlayFabAuthModule.h"
#include "game/UserProfile/src/Infrastructure/Inventory/IInventoryLocalData.h"

namespace quillon {

// A load announced by InventorySync is passed on as InventoryUpdated, so listeners hear of fresh
// balances as well as of queued changes.
Inventory::Inventory(std::shared_ptr<PlayFabAuthModule> playFabAuthModule, std::shared_ptr<IUnbiasedTime> unbiasedTime,
                     std::shared_ptr<IInventoryLocalData> inventoryLocalData, std::shared_ptr<InventorySync> sync,
                     std::shared_ptr<IClock> clock)
    : playFabAuthModule_(std::move(playFabAuthModule)),
      unbiasedTime_(std::move(unbiasedTime)),
      inventoryLocalData_(std::move(inventoryLocalData)),
      sync_(std::move(sync)),
      clock_(std::move(clock)),
      loaded_(sync_->OnLoaded.Subscribe([this] { InventoryUpdated.Raise(); })) {}

Task<> Inventory::Init(bool isShowLoadingIndicator) {
    // Raised before the first wait, so that InitInventoryIfNeeded does not start a second load
    // while this one runs.
    isProcessingInitialization_ = true;
    // Expirations are compared with the unbiased time, so that clock must be ready too.
    co_await WaitUntil([this] { return playFabAuthModule_->IsAuthorized() && unbiasedTime_->Inited(); });
    co_await sync_->LoadInventory({.isShowLoadingIndicator = isShowLoadingIndicator});
    isInitialized_ = true;
    log::Info("Inventory initialization success!");
    isProcessingInitialization_ = false;
}

Task<> Inventory::InitInventoryIfNeeded() {
    return isInitialized_ || isProcessingInitialization_ ? Task<>() : Init(true);
}

Balances Inventory::With(const std::vector<SeveralItem>& pending) const {
    // The pending lines go onto a copy: 5 loaded and a queued -2 read as 3, while the loaded
    // record keeps its 5.
    Balances balances = sync_->Loaded();
    balances.Apply(pending);
    return balances;
}

Task<ItemRecord> Inventory::GetItemById(std::string itemId) {
    co_await InitInventoryIfNeeded();
    co_return With(inventoryLocalData_->GetAllCachedInventoryItems().lines).Find(itemId);
}

Task<int> Inventory::GetCount(std::string itemId) {
    co_return (co_await GetItemById(std::move(itemId))).remainingUses.value_or(0);
}

Task<bool> Inventory::IsUnlimitedItemActive(std::string itemId) {
    const auto expiration = co_await GetUnlimitedItemExpirationDate(std::move(itemId));
    // An item without an expiration is not unlimited, and one that expires at this very moment is
    // still active.
    co_return expiration.has_value() && *expiration >= unbiasedTime_->UtcNow();
}

Task<std::optional<UtcTime>> Inventory::GetUnlimitedItemExpirationDate(std::string itemId) {
    // Queued transactions alter counts alone, so the date is the one loaded from the backend. A
    // currency has none.
    co_return (co_await GetItemById(std::move(itemId))).expiration;
}

namespace {

void LogRequest(const std::vector<SeveralItem>& items) {
    std::vector<std::string> lines;
    lines.reserve(items.size());
    for (const SeveralItem& line : items) lines.push_back(fmt::format("{}:{}", line.itemId, line.amount));
    log::Info("#Inventory# Requested transaction: {}", fmt::join(lines, ", "));
}

}  // namespace

// True means that the change is queued on the device, not that the backend has applied it.
Task<bool> Inventory::MakeInventoryTransaction(std::vector<SeveralItem> items) {
    LogRequest(items);
    co_await InitInventoryIfNeeded();
    co_return Add(std::move(items), {});
}

Task<GrantResult> Inventory::MakeGrantTransaction(std::vector<SeveralItem> items, std::string grant) {
    LogRequest(items);
    co_await InitInventoryIfNeeded();
    bool givenBefore = false;
    try {
        givenBefore = inventoryLocalData_->HasGrant(grant);
    } catch (const FileError&) {
        // A disk that hides part of the queue may hide the grant: the reward waits rather than risk going twice.
        log::Exception();
        co_return GrantResult::Refused;
    }
    if (givenBefore) {
        log::Info("#Inventory# {} was given before", grant);
        co_return GrantResult::GivenBefore;
    }
    // The grant is stored inside the transaction, so a single file write records both the reward
    // and the fact that it was given.
    co_return Add(std::move(items), {std::move(grant)}) ? GrantResult::Given : GrantResult::Refused;
}

bool Inventory::Add(std::vector<SeveralItem> items, std::vector<std::string> grants) {
    // One line that fails refuses the whole transaction, so a purchase cannot take the price and
    // withhold the goods.
    if (!CanAfford(items)) return false;
    auto transaction = InventoryTransaction::Fresh(*clock_, std::move(items));
    transaction.grants = std::move(grants);
    // The transaction is passed by reference because its id may be changed to keep it unique in
    // the queue.
    if (!inventoryLocalData_->AddTransactionToCache(transaction)) return false;
    // The change is made, and the caller must hear so whatever a listener does.
    log::Guard([this] { InventoryUpdated.Raise(); });
    return true;
}

// A spend may bring a count down to 0 but not below: with 3 held, -3 passes and -4 fails.
bool Inventory::CanAfford(const std::vector<SeveralItem>& items) const {
    const PendingItems pending = inventoryLocalData_->GetAllCachedInventoryItems();
    const Balances balances = With(pending.lines);
    return std::ranges::all_of(items, [&](const SeveralItem& line) {
        // Summed in 64 bits, because an int could overflow: 2147483647 plus 1 is seen here as too
        // large, and the gift is refused.
        const std::int64_t count = std::int64_t{balances.CountOf(line.itemId)} + line.amount;
        // A grant is good even where waiting spends make a balance that was never loaded look negative.
        if (line.amount >= 0) return count <= std::numeric_limits<int>::max();
        // What the disk withholds may be a spend, and the backend turns down a whole batch that overdraws.
        return pending.complete && count >= 0;
    });
}

}  // namespace quillon
