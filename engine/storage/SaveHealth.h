#pragma once

#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "engine/storage/IFileSystem.h"

namespace quillon {

/// Why the disk would not take a write, in the words that a player is told.
enum class SaveFailure {
    DiskFull,    ///< no room, or the user's quota is used up
    ReadOnly,    ///< the folder may not be written: mounted read-only, or not the player's to write
    DiskFailed,  ///< any other fault of the disk
};

/// For an `errno` number.
SaveFailure SaveFailureOf(int error);

/// Whether the player's progress reaches the disk. Each store that keeps it says how its writes go. Trouble begins
/// with a failed write while all stores were well, and is over once every store that failed has written again.
/// Stores report from any thread; the rest is for the game's thread.
class SaveHealth {
public:
    struct Trouble {
        SaveFailure failure = SaveFailure::DiskFailed;
        /// The data folder, which holds every store.
        Path folder;
    };

    explicit SaveHealth(Path folder) : folder_(std::move(folder)) {}

    /// `error` is the failure's `errno`, or 0 when the store was not told one.
    void Failed(const std::string& store, int error);
    void Written(const std::string& store);

    std::optional<Trouble> Current() const;
    /// The trouble under way, once in each run of it: nothing when the player has been told already.
    std::optional<Trouble> TakeNotice();
    /// Tells again of the trouble under way, if the next write fails too.
    void AskAgain();

private:
    std::optional<Trouble> CurrentLocked() const;

    Path folder_;
    mutable std::mutex mutex_;
    std::set<std::string> failing_;
    SaveFailure failure_ = SaveFailure::DiskFailed;
    bool told_ = false;
};

}  // namespace quillon
