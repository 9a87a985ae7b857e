/*
 * Tracks which stores are failing, and whether the player has been told. Failed adds a store and
 * Written removes it; when the set empties, the run of trouble ends and told_ is reset for the
 * next. All the public methods take the one mutex, and CurrentLocked relies on its caller holding
 * it.
 */
#include "engine/storage/SaveHealth.h"

#include <cerrno>
#include <utility>

namespace quillon {

SaveFailure SaveFailureOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return SaveFailure::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM: return SaveFailure::ReadOnly;
        default: return SaveFailure::DiskFailed;
    }
}

void SaveHealth::Failed(const std::string& store, int error) {
    const std::scoped_lock lock(mutex_);
    // The first cause of a run is the one that the player hears of.
    if (failing_.empty()) failure_ = SaveFailureOf(error);
    failing_.insert(store);
}

void SaveHealth::Written(const std::string& store) {
    const std::scoped_lock lock(mutex_);
    failing_.erase(store);
    if (failing_.empty()) told_ = false;
}

std::optional<SaveHealth::Trouble> SaveHealth::Current() const {
    const std::scoped_lock lock(mutex_);
    return CurrentLocked();
}

std::optional<SaveHealth::Trouble> SaveHealth::TakeNotice() {
    const std::scoped_lock lock(mutex_);
    // The exchange runs only while a store is failing, so asking when all is well does not use up
    // the notice.
    if (failing_.empty() || std::exchange(told_, true)) return std::nullopt;
    return CurrentLocked();
}

std::optional<SaveHealth::Trouble> SaveHealth::CurrentLocked() const {
    if (failing_.empty()) return std::nullopt;
    return Trouble{.failure = failure_, .folder = folder_};
}

void SaveHealth::AskAgain() {
    const std::scoped_lock lock(mutex_);
    told_ = false;
    // With the set empty, the next failure starts a new run and records its own cause.
    failing_.clear();
}

}  // namespace quillon
