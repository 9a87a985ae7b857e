/*
 * Moves queued inventory changes to the backend and takes its balances over. A sync pings the
 * backend, drops the queued transactions that it lists as processed, merges the rest into one
 * batch, sends that and then loads. Loads and sends keep apart through two shared tasks: a load
 * first waits for `sending_`, and a sync waits for `loading_` before it sends. On both paths a
 * transaction's items reach `balances_` only after its file has left the queue.
 */
#include "game/UserProfile/src/Feature/Inventory/InventorySync.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/IFileSystem.h"
#include "engine/tasks/Waits.h"

namespace quillon {
namespace {

namespace MiniLoaderReasons {
constexpr auto InventoryLoading = "InventoryLoading";
}

/// The least time between two loads.
constexpr Seconds InventoryUpdateTimeout = 5s;
constexpr int LoadAttempts = 5;

/// Ends with the task, and leaves its failure to whoever started it.
Task<> EndOf(Task<> task) {
    // The callback runs however the task ends, and only `ended` is awaited, so no exception of the
    // task is thrown here. The subscription has to live across the wait.
    const CompletionSource<> ended;
    const Subscription subscription = task.WhenDone([ended] { ended.SetResult(); });
    co_await ended.GetTask();
}

}  // namespace

InventorySync::InventorySync(std::shared_ptr<InventoryBackend> backend,
                             std::shared_ptr<IInventoryLocalData> inventoryLocalData,
                             std::shared_ptr<INetworkLoadingIndicator> networkLoadingIndicator,
                             std::shared_ptr<IPlayFabConnectionChecker> playFabConnectionChecker,
                             std::shared_ptr<IClock> clock)
    : backend_(std::move(backend)),
      inventoryLocalData_(std::move(inventoryLocalData)),
      networkLoadingIndicator_(std::move(networkLoadingIndicator)),
      playFabConnectionChecker_(std::move(playFabConnectionChecker)),
      clock_(std::move(clock)) {}

Task<> InventorySync::LoadInventory(LoadOptions options) {
    // A caller that joins a running load gets that load's options, not its own.
    if (loading_.IsDone()) loading_ = RunLoadAsync(options);
    return loading_;
}

Task<> InventorySync::RunLoadAsync(LoadOptions options) {
    co_await EndOf(sending_);

    CompletionSource<> wait;
    for (int attempt = 1; attempt <= LoadAttempts; ++attempt) {
        // Asked before the balances: whatever is dropped from the queue here is already part of
        // the balances fetched next, which replace the old ones whole.
        const bool prepared = co_await PrepareForLoad();
        co_await WaitForUpdateTimeout();
        if (attempt == 1 && options.isShowLoadingIndicator) {
            wait = networkLoadingIndicator_->RequestLoadingShowing(MiniLoaderReasons::InventoryLoading,
                                                                   PopupLayer::Normal);
        }
        // Balances that came without preparation are thrown away, since they may include a batch
        // that is still queued, and it would count twice.
        if (auto inventory = co_await backend_->GetInventoryAsync(); inventory && prepared) {
            balances_ = {std::move(*inventory)};
            break;
        }
        // After one failed attempt even a silent load raises `OnLoaded`.
        options.isUpdatingUI = true;
    }
    wait.SetResult();

    if (options.isUpdatingUI) log::Guard([this] { OnLoaded.Raise(); });
    log::Info("Inventory updated");
    // Set after a failed load too, so the next one keeps its distance as well.
    lastInventoryUpdate_ = clock_->UtcNow();
}

Task<> InventorySync::WaitForUpdateTimeout() {
    if (!lastInventoryUpdate_) co_return;
    const Seconds elapsed = clock_->UtcNow() - *lastInventoryUpdate_;
    // Once only, and no longer than the time-out: the clock may have been set back.
    lastInventoryUpdate_.reset();
    // A load 2 s after the last waits 5 - 2 = 3 s. With the clock set back an hour, 5 + 3600 is
    // cut to 5.
    const Seconds remaining = std::min(InventoryUpdateTimeout - elapsed, InventoryUpdateTimeout);
    if (remaining <= 0s) co_return;
    log::Info("Inventory updating waiting for {0} seconds", remaining.count());
    co_await Delay(remaining);
}

Task<bool> InventorySync::PrepareForLoad() {
    try {
        // Without the processed list, balances are still clear if no batch is queued, as single
        // transactions are sent only inside a batch.
        co_return co_await DropProcessedAsync() || !inventoryLocalData_->QueuedBatchId();
    } catch (const FileError&) {
        log::Exception();
        co_return false;
    }
}

Task<bool> InventorySync::DropProcessedAsync() {
    const auto processed = co_await backend_->LoadLastTransactionsIds();
    if (!processed) co_return false;
    inventoryLocalData_->ReserveIds(*processed);

    for (const std::string& name : inventoryLocalData_->GetCachedTransactionsIds()) {
        // The queue lists file names and the backend lists ids, so the extension goes before they
        // are compared.
        const std::string id = Path(name).stem();
        if (std::ranges::find(*processed, id) == processed->end()) continue;
        // Read before the removal and applied after it: if the removal throws, the change is still
        // only in the queue.
        const auto transaction = inventoryLocalData_->GetCachedTransaction(name);
        inventoryLocalData_->RemoveTransactionFromCache(id);
        if (transaction) balances_.Apply(transaction->items);
    }
    co_return true;
}

Task<> InventorySync::SyncAsync() {
    if (isProcessingInventorySync_) co_return;
    log::Info("#Inventory# sync start....");
    isProcessingInventorySync_ = true;
    try {
        co_await RunSyncAsync();
        log::Info("#Inventory# sync successfully end....");
    } catch (const std::exception& error) {
        log::Warning("#Inventory# sync break with error: {}", error.what());
    }
    isProcessingInventorySync_ = false;
}

Task<> InventorySync::RunSyncAsync() {
    if (!co_await playFabConnectionChecker_->PingPlayFabWithServerTime()) {
        throw std::runtime_error("The backend cannot be reached");
    }
    log::Info("#Inventory# sync success");
    if (!co_await DropProcessedAsync()) throw std::runtime_error("The processed transactions are not known");
    // No load is needed here, as dropped transactions have been added to `balances_` already.
    if (inventoryLocalData_->GetCachedTransactionsIds().empty()) co_return;

    while (!loading_.IsDone()) co_await EndOf(loading_);
    // The loop above checks again because a new load may start while an old one is awaited.
    // Nothing is awaited between its last check and this send.
    sending_ = SendQueueAsync();
    co_await sending_;
    co_await LoadInventory({.isUpdatingUI = false});
}

Task<> InventorySync::SendQueueAsync() {
    // A batch that got no answer may yet arrive. Only under its own id can it be sent again and not count twice.
    const auto unanswered = inventoryLocalData_->QueuedBatchId();
    if (unanswered && !co_await SendBatchAsync(*unanswered)) co_return;

    // A file that the disk withholds throws here: without the grant in it, the backend might turn the rest down.
    const auto pending = inventoryLocalData_->GetCachedTransactionsIds();
    if (pending.empty()) co_return;
    auto batch = InventoryTransaction::Fresh(*clock_);
    for (const std::string& name : pending) {
        if (const auto transaction = inventoryLocalData_->GetCachedTransaction(name)) batch = batch + *transaction;
    }
    // The batch is passed by reference and may get another id, so its id is read only afterwards.
    // It has to be in the queue by then, because `SendBatchAsync` reads it from there.
    inventoryLocalData_->ReplaceWithBatch(pending, batch);
    co_await SendBatchAsync(batch.transactionId);
}

Task<bool> InventorySync::SendBatchAsync(std::string batchId) {
    const auto batch = inventoryLocalData_->GetCachedTransaction(batchId);
    // Nothing is queued under this id, so nothing stands in the way of the next batch.
    if (!batch) co_return true;
    const auto outcome = co_await backend_->ExecuteUpdateInventoryFunction(batch->items, batchId);
    if (outcome == InventoryBackend::Outcome::Unknown) co_return false;

    // An answer other than `Applied` also takes the batch out of the queue, but leaves the
    // balances as they are.
    inventoryLocalData_->RemoveTransactionFromCache(batchId);
    if (outcome == InventoryBackend::Outcome::Applied) balances_.Apply(batch->items);
    co_return true;
}

}  // namespace quillon
