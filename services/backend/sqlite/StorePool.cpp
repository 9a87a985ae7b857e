/*
 * Opens every connection up front, then lends them out as raw pointers. `stores_` owns them for
 * the pool's whole life, while `free_`, guarded by `mutex_`, lists those not lent at the moment,
 * so a lease must end before the pool does.
 */
#include "services/backend/sqlite/StorePool.h"

#include <SQLiteCpp/Database.h>

#include "services/backend/sqlite/OpenDatabase.h"

namespace quillon {

StorePool::StorePool(const Path& file, std::size_t connections, const std::shared_ptr<SaveHealth>& health) {
    if (connections <= 1) {
        stores_.push_back(std::make_unique<BackendStore>(file, health));
    } else {
        const auto writing = std::make_shared<std::mutex>();
        // `OpenDatabase` must run first: it makes and checks the file, which `ConnectAgain` does
        // not.
        stores_.push_back(
            std::make_unique<BackendStore>(file, OpenDatabase(file, Journal::WriteAhead), writing, health));
        while (stores_.size() < connections) {
            stores_.push_back(std::make_unique<BackendStore>(file, ConnectAgain(file), writing, health));
        }
    }
    for (const auto& store : stores_) free_.push_back(store.get());
}

StorePool::Lease StorePool::Borrow() {
    std::unique_lock lock(mutex_);
    freed_.wait(lock, [this] { return !free_.empty(); });
    BackendStore* store = free_.back();
    free_.pop_back();
    // Built directly in the caller's object, since a lease cannot be copied.
    return {*this, *store};
}

void StorePool::GiveBack(BackendStore& store) {
    {
        const std::scoped_lock lock(mutex_);
        free_.push_back(&store);
    }
    freed_.notify_one();
}

}  // namespace quillon
