#pragma once

#include <memory>
#include <set>

#include "game/UserProfile/src/Feature/CacheFolder.h"
#include "game/UserProfile/src/Infrastructure/Inventory/IInventoryLocalData.h"

namespace quillon {

/// What makes a merge all or nothing. It is written before the batch's file, and for as long as that file is there,
/// the replaced transactions count as gone, whether or not their files are.
struct BatchJournal {
    /// Of the latest batches, oldest first. They stay reserved in later runs, also in those that start offline.
    std::vector<std::string> batchIds;
    /// The listed names that the last of them was merged from.
    std::vector<std::string> replaced;
    /// The latest second that an id had been made of when the last of them was made. A later id is made of a later
    /// second wherever the clock stands, since the backend knows a batch by its id, and the list of ids is not endless.
    std::int64_t issuedUpTo = 0;
    /// Every grant that has left the queue or been merged into a batch: a reward that went out stays known.
    std::vector<std::string> grants;
};
BOOST_DESCRIBE_STRUCT(BatchJournal, (), (batchIds, replaced, issuedUpTo, grants))

class InventoryLocalData final : public IInventoryLocalData {
public:
    explicit InventoryLocalData(const std::shared_ptr<DeviceStorage>& storage);

    std::vector<std::string> GetCachedTransactionsIds() override;
    void RemoveTransactionFromCache(const std::string& transactionId) override;
    std::optional<InventoryTransaction> GetCachedTransaction(const std::string& transactionId) override;
    bool AddTransactionToCache(InventoryTransaction& transaction) override;
    PendingItems GetAllCachedInventoryItems() override;

    void ReplaceWithBatch(const std::vector<std::string>& listedNames, InventoryTransaction& batch) override;
    std::optional<std::string> QueuedBatchId() override;
    void ReserveIds(const std::vector<std::string>& transactionIds) override;
    bool HasGrant(const std::string& grant) override;

private:
    const BatchJournal& Journal();
    bool IsReplaced(const std::string& transactionId);
    void MakeIdUnique(std::string& transactionId);
    void KeepAfterIssued(std::string& transactionId);
    /// Writes the journal with the grants that it lacks, before the file that holds them goes.
    void KeepGrantsOf(const std::string& transactionId);
    void WriteJournal(BatchJournal journal);
    bool WriteCacheFile(const InventoryTransaction& transaction);
    void RemoveCacheFile(const std::string& transactionId);

    CacheFolder queue_;
    CacheFolder journalFolder_;
    std::optional<BatchJournal> journal_;
    std::set<std::string> reservedIds_;
    /// Of the ids made by this run too.
    std::int64_t issuedUpTo_ = 0;
    std::optional<PendingItems> itemsBuffer_;
};

}  // namespace quillon
