#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "services/backend/sqlite/BackendStore.h"

namespace quillon {

/// Connections to one database, each lent to one thread at a time. With more than one, the file is put in
/// write-ahead mode, so that reads go on side by side and beside a write; writes still go one at a time, each on
/// disk before it returns.
class StorePool {
public:
    /// Opens the file as `BackendStore` does, and throws as it does. `health` hears of every connection's writes.
    StorePool(const Path& file, std::size_t connections, const std::shared_ptr<SaveHealth>& health = nullptr);

    /// Gives its connection back when it goes.
    class Lease {
    public:
        Lease(StorePool& pool, BackendStore& store) : pool_(&pool), store_(&store) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { pool_->GiveBack(*store_); }

        BackendStore& operator*() const { return *store_; }
        BackendStore* operator->() const { return store_; }

    private:
        StorePool* pool_;
        BackendStore* store_;
    };

    /// Waits for a free connection.
    Lease Borrow();

    const Path& File() const { return stores_.front()->File(); }

private:
    void GiveBack(BackendStore& store);

    std::vector<std::unique_ptr<BackendStore>> stores_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<BackendStore*> free_;
};

}  // namespace quillon
