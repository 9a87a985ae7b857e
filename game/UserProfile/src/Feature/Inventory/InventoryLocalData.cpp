/*
 * Keeps the transactions that wait for the backend, a file each, and a journal that lets one batch
 * replace many without counting them twice. ReplaceWithBatch writes the journal, then the batch,
 * then deletes the replaced files. IsReplaced hides those files while the batch's own file exists,
 * so an interruption leaves either the old files or the batch in force. The journal also remembers
 * grants whose files are gone. Sums are cached in itemsBuffer_, which a change to the queue must
 * reset.
 */
#include "game/UserProfile/src/Feature/Inventory/InventoryLocalData.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace quillon {
namespace {

constexpr auto JournalName = "batch";
constexpr std::size_t BatchIdsKept = 500;
/// Of a second in this era, which the ids are made of.
constexpr std::size_t StampDigits = 10;

/// Nothing for a damaged file, which is deleted.
template <class Record>
std::optional<Record> ReadCacheFile(const CacheFolder& folder, const std::string& name) {
    const std::string text = folder.Read(name);
    // Empty text may mean absent or damaged. An absent file ends here, while a damaged one goes on
    // to fail in FromJson and is deleted. A FileError is not caught, so trouble with the disk does
    // not delete anything.
    if (text.empty() && !folder.Exists(name)) return std::nullopt;
    try {
        return FromJson<Record>(text);
    } catch (const JsonError&) {
        log::Warning("Cached data for {} either failed to read or empty", name);
        folder.Discard(name);
        return std::nullopt;
    }
}

}  // namespace

// The journal has a folder of its own, or the queue's listing would take it for a transaction.
InventoryLocalData::InventoryLocalData(const std::shared_ptr<DeviceStorage>& storage)
    : queue_(*storage, "inventory"), journalFolder_(*storage, "inventoryJournal") {}

std::vector<std::string> InventoryLocalData::GetCachedTransactionsIds() {
    auto names = queue_.List();
    // Replaced files may still lie beside their batch, and listing them would count their items
    // twice.
    std::erase_if(names, [this](const std::string& name) { return IsReplaced(name); });
    return names;
}

// Takes an id or a stored name; KeyOf cuts the extension because the journal holds bare ids.
void InventoryLocalData::RemoveTransactionFromCache(const std::string& transactionId) {
    if (transactionId.empty()) return;
    // Without the batch's file, whatever is left of those that it replaced would count again.
    if (queue_.KeyOf(transactionId) == QueuedBatchId()) {
        for (const std::string& name : Journal().replaced) RemoveCacheFile(name);
    } else {
        // A batch's grants entered the journal when it was made. Those of a single transaction
        // must be saved before its file goes, or HasGrant would forget them.
        KeepGrantsOf(transactionId);
    }
    RemoveCacheFile(transactionId);
}

std::optional<InventoryTransaction> InventoryLocalData::GetCachedTransaction(const std::string& transactionId) {
    if (IsReplaced(transactionId)) return std::nullopt;
    auto transaction = ReadCacheFile<InventoryTransaction>(queue_, transactionId);
    // Nothing read may mean that a damaged file has just been deleted, so the cached sum no longer
    // holds.
    if (!transaction) itemsBuffer_.reset();
    return transaction;
}

// The caller's transaction ends up with the id that it is stored under. An exception while the id
// is chosen or the file written leaves the answer false.
bool InventoryLocalData::AddTransactionToCache(InventoryTransaction& transaction) {
    bool added = false;
    log::Guard([&] {
        MakeIdUnique(transaction.transactionId);
        added = WriteCacheFile(transaction);
    });
    return added;
}

PendingItems InventoryLocalData::GetAllCachedInventoryItems() {
    if (itemsBuffer_) return *itemsBuffer_;

    PendingItems pending;
    const auto attempt = [&pending](const auto& action) {
        try {
            action();
        } catch (const FileError&) {
            log::Exception();
            pending.complete = false;
        }
    };
    std::vector<std::string> names;
    // A failed listing leaves no names, so the result is empty but marked as incomplete.
    attempt([&] { names = GetCachedTransactionsIds(); });
    for (const std::string& name : names) {
        // Each file is tried by itself, so one that cannot be read does not hide the others.
        attempt([&] {
            if (auto read = GetCachedTransaction(name)) {
                std::ranges::move(read->items, std::back_inserter(pending.lines));
                std::ranges::move(read->grants, std::back_inserter(pending.grants));
            }
        });
    }
    // An incomplete result is not kept, and the next call tries the disk again.
    if (pending.complete) itemsBuffer_ = pending;
    return pending;
}

// The names must be stored names, as GetCachedTransactionsIds gives them, because IsReplaced
// compares them in that form.
void InventoryLocalData::ReplaceWithBatch(const std::vector<std::string>& listedNames, InventoryTransaction& batch) {
    // The journal holds one list of replaced files. A second batch would overwrite it, and
    // leftovers of the first would count again.
    if (QueuedBatchId()) throw std::logic_error("The earlier batch is still queued");
    MakeIdUnique(batch.transactionId);

    // Filled in after MakeIdUnique, which has by then raised issuedUpTo_ to the second in the
    // batch's own id.
    BatchJournal journal{.batchIds = Journal().batchIds,
                         .replaced = listedNames,
                         .issuedUpTo = std::max(Journal().issuedUpTo, issuedUpTo_),
                         .grants = Journal().grants};
    // With 500 ids held, the oldest makes room. The new id must come last, where QueuedBatchId
    // looks for it.
    if (journal.batchIds.size() >= BatchIdsKept) journal.batchIds.erase(journal.batchIds.begin());
    journal.batchIds.push_back(batch.transactionId);
    for (const std::string& grant : batch.grants) {
        if (std::ranges::count(journal.grants, grant) == 0) journal.grants.push_back(grant);
    }
    // This must reach the disk before the batch does, or the batch would count along with the
    // files it replaces. If the work stops right after it, the batch has no file and the old ones
    // stay in force.
    WriteJournal(std::move(journal));

    if (!WriteCacheFile(batch)) throw FileError("The batch could not be written");
    // Deleted only once the batch holds their contents. One that remains is hidden while the batch
    // is queued.
    for (const std::string& name : listedNames) RemoveCacheFile(name);
}

// Looking at the last id is enough, because no new batch is made while the earlier one has a file.
std::optional<std::string> InventoryLocalData::QueuedBatchId() {
    const auto& ids = Journal().batchIds;
    return !ids.empty() && queue_.Exists(ids.back()) ? std::optional(ids.back()) : std::nullopt;
}

void InventoryLocalData::ReserveIds(const std::vector<std::string>& transactionIds) {
    reservedIds_.insert(transactionIds.begin(), transactionIds.end());
}

// The journal knows the grants of batches and removed transactions, the queue those still waiting.
// The answer is false only if the whole queue could be read.
bool InventoryLocalData::HasGrant(const std::string& grant) {
    if (std::ranges::count(Journal().grants, grant) > 0) return true;
    const PendingItems pending = GetAllCachedInventoryItems();
    if (std::ranges::count(pending.grants, grant) > 0) return true;
    if (!pending.complete) throw FileError("The queued transactions could not all be read");
    return false;
}

void InventoryLocalData::KeepGrantsOf(const std::string& transactionId) {
    const auto transaction = ReadCacheFile<InventoryTransaction>(queue_, transactionId);
    if (!transaction) return;
    BatchJournal journal = Journal();
    const auto known = journal.grants.size();
    for (const std::string& grant : transaction->grants) {
        if (std::ranges::count(journal.grants, grant) == 0) journal.grants.push_back(grant);
    }
    // A transaction that brings no new grant costs no write of the journal.
    if (journal.grants.size() > known) WriteJournal(std::move(journal));
}

void InventoryLocalData::WriteJournal(BatchJournal journal) {
    if (!journalFolder_.Write(JournalName, ToJson(journal)))
        throw FileError("The batch's journal could not be written");
    // Memory follows the disk: after a failed write, the earlier journal stays in use.
    journal_ = std::move(journal);
}

const BatchJournal& InventoryLocalData::Journal() {
    if (journal_) return *journal_;
    // An absent or damaged journal counts as an empty one.
    journal_ = ReadCacheFile<BatchJournal>(journalFolder_, JournalName).value_or(BatchJournal());
    // One written by an older build has only the ids. Each begins with the ten digits of its second, and the clash
    // rule's zeros follow.
    if (journal_->issuedUpTo == 0) {
        for (const std::string& id : journal_->batchIds) {
            std::int64_t stamp = 0;
            // From "123456789000" this takes 1234567890, so the two added zeros do not inflate the
            // number.
            const std::string_view digits = std::string_view(id).substr(0, StampDigits);
            std::from_chars(digits.data(), digits.data() + digits.size(), stamp);
            journal_->issuedUpTo = std::max(journal_->issuedUpTo, stamp);
        }
    }
    return *journal_;
}

bool InventoryLocalData::IsReplaced(const std::string& transactionId) {
    // The list alone is not enough: a batch that was never written replaces nothing.
    return std::ranges::count(Journal().replaced, queue_.StoredNameOf(transactionId)) > 0 && QueuedBatchId();
}

// The second is settled first, then zeros are added until the id is free. With 1234567890 and
// 12345678900 taken, the result is 123456789000. Ids of earlier batches are refused even when
// their files are gone.
void InventoryLocalData::MakeIdUnique(std::string& transactionId) {
    KeepAfterIssued(transactionId);
    ReserveIds(Journal().batchIds);
    while (reservedIds_.contains(transactionId) || IsReplaced(transactionId) || queue_.Exists(transactionId)) {
        transactionId += '0';
    }
}

/// An id made of a second that a batch has already been made of, the clock having been set back, is made of the
/// second after the latest that any id was made of. Others keep their second, and the zeros tell those of one apart.
void InventoryLocalData::KeepAfterIssued(std::string& transactionId) {
    std::int64_t stamp = 0;
    const char* end = transactionId.data() + transactionId.size();
    const auto [last, error] = std::from_chars(transactionId.data(), end, stamp);
    // An id that is not wholly a number, or does not fit 64 bits, is left alone.
    if (error != std::errc() || last != end) return;
    const std::int64_t batched = Journal().issuedUpTo;
    if (stamp <= batched) {
        // With the last batch at second 100 and a later id at 105, an id of 90 becomes 106, while
        // one of 103 would stay.
        stamp = std::max(batched, issuedUpTo_) + 1;
        transactionId = std::to_string(stamp);
    }
    // Held in memory until the next batch writes it to the journal.
    issuedUpTo_ = std::max(issuedUpTo_, stamp);
}

bool InventoryLocalData::WriteCacheFile(const InventoryTransaction& transaction) {
    // Dropped before the write, so no outcome leaves an outdated sum behind.
    itemsBuffer_.reset();
    const std::string text = ToJson(transaction);
    if (!queue_.Write(transaction.transactionId, text)) return false;
    log::Info("#Inventory#: added transaction {}", text);
    return true;
}

void InventoryLocalData::RemoveCacheFile(const std::string& transactionId) {
    // A file already gone is no error, so an interrupted clean-up can be repeated.
    if (!queue_.Exists(transactionId)) return;
    log::Info("#Inventory#: removed transaction {}", transactionId);
    itemsBuffer_.reset();
    queue_.Remove(transactionId);
}

}  // namespace quillon
