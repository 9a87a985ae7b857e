#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/UserProfile/src/Infrastructure/Inventory/InventoryTransaction.h"

namespace quillon {

/// The lines of all the transactions that wait.
struct PendingItems {
    std::vector<SeveralItem> lines;
    /// What they pay for.
    std::vector<std::string> grants;
    /// False when the disk would not give some of them.
    bool complete = true;
};

/// The queue of transactions on the device, one encrypted file each. Wherever an id is asked for, a listed name will
/// do. Trouble with the disk throws `FileError` unless something else is said, and loses nothing.
class IInventoryLocalData {
public:
    virtual ~IInventoryLocalData() = default;

    /// The listed names: each is an id with the files' extension.
    virtual std::vector<std::string> GetCachedTransactionsIds() = 0;
    virtual void RemoveTransactionFromCache(const std::string& transactionId) = 0;
    /// Nothing when there is none, or only a damaged file, which is deleted.
    virtual std::optional<InventoryTransaction> GetCachedTransaction(const std::string& transactionId) = 0;
    /// Makes the id unique: lengthens it, or, where the clock has gone back, moves it past those already sent. A
    /// failure is logged, and answers false.
    virtual bool AddTransactionToCache(InventoryTransaction& transaction) = 0;
    /// Never throws.
    virtual PendingItems GetAllCachedInventoryItems() = 0;

    /// Puts `batch` in the place of the transactions that it was merged from, and makes its id unique as above.
    /// Wherever this fails or the process dies, the queue holds either them or it. An earlier batch must have left the
    /// queue.
    virtual void ReplaceWithBatch(const std::vector<std::string>& listedNames, InventoryTransaction& batch) = 0;
    /// The id of the batch in the queue, if there is one. The backend may have applied it already.
    virtual std::optional<std::string> QueuedBatchId() = 0;

    /// Keeps later transactions off ids that the backend has seen: it would take them for done.
    virtual void ReserveIds(const std::vector<std::string>& transactionIds) = 0;

    /// Whether a transaction that pays `grant` has been queued on this device, whether or not it has been sent.
    virtual bool HasGrant(const std::string& grant) = 0;
};

}  // namespace quillon
