/*
 * Looks for a saved player in the local backend's database first, and then for files in the
 * device's player folders.
 */
#include "app/SavedPlayer.h"

#include <algorithm>
#include <filesystem>

#include "services/backend/sqlite/BackendStore.h"
#include "services/hosts/NetworkServices.h"

namespace quillon {
namespace {

/// The folders of the device where only a signed-in player's files lie.
constexpr const char* PlayersFolders[] = {"device/userProfile", "device/inventory"};

// A missing or unreadable folder counts as empty: its failure lands in `error`, which ends the
// loop instead of throwing. Subfolders alone do not count as files.
bool HoldsFiles(const Path& folder) {
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error)) return true;
    }
    return false;
}

}  // namespace

bool HoldsAPlayer(const Path& root) {
    const Path database = root / NetworkServices::DatabaseName;
    if (std::filesystem::exists(database) && BackendStore(database).HasPlayers()) return true;
    return std::ranges::any_of(PlayersFolders, [&](const char* folder) { return HoldsFiles(root / folder); });
}

}  // namespace quillon
