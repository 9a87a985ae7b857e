#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/storage/IFileSystem.h"
#include "engine/storage/SaveHealth.h"
#include "services/backend/BackendTypes.h"

namespace SQLite {
class Database;
}

namespace quillon {

/// A connection to the backend's database, for one thread at a time. Tickets and custom ids are kept only as hashes,
/// so that a copy of the file opens no account.
class BackendStore {
public:
    /// Makes the file when there is none. Throws `FileError`, and changes nothing, when it is damaged. `health`, if
    /// given, hears whether each transaction reached the disk.
    explicit BackendStore(Path file, std::shared_ptr<SaveHealth> health = nullptr);
    /// One of several connections to `file`, already opened as `database`. `writing` is shared by them all, so that
    /// they write one at a time and no write waits out SQLite's busy timeout.
    BackendStore(Path file, std::unique_ptr<SQLite::Database> database, std::shared_ptr<std::mutex> writing,
                 std::shared_ptr<SaveHealth> health = nullptr);
    ~BackendStore();

    const Path& File() const { return file_; }

    /// Makes all of `work`'s writes or none, and has them on disk when it returns.
    void Transact(const std::function<void()>& work);

    /// Whether any account was ever made here.
    bool HasPlayers();

    /// Issues a ticket. Nothing when there is no such account and none may be made.
    std::optional<LoginResult> Login(const LoginRequest& request, UtcTime now);
    std::optional<std::string> FindPlayer(const std::string& ticket);

    BackendData UserData(const std::string& player);
    /// Throws a refusal when the player would have more than a player may.
    void UpdateUserData(const std::string& player, const UserDataChanges& changes);
    BackendData ReadOnlyData(const std::string& player);

    /// `currencies` tells them from items, and gives the balances of those that the player has not touched.
    PlayerInventory Inventory(const std::string& player, const std::map<std::string, int>& currencies);
    void SetBalance(const std::string& player, const std::string& itemId, int balance);
    /// Whether the transaction under this id with changes of this checksum has been applied. An id that was applied
    /// before checksums were kept counts as applied whatever its changes.
    bool IsProcessed(const std::string& player, const std::string& transactionId, const std::string& checksum);
    /// Lists the id as the latest processed, also when it had been processed with other changes.
    void MarkProcessed(const std::string& player, const std::string& transactionId, const std::string& checksum);

    /// Keeps each player's latest function calls, for whoever looks into a complaint.
    void RecordEvent(const std::string& player, UtcTime time, const std::string& function, const std::string& parameter,
                     const FunctionResult& result);

private:
    /// The `errno` of a failure of the disk under the database, if that is what it is.
    std::optional<int> DiskErrorOf(int sqliteCode) const;

    Path file_;
    std::unique_ptr<SQLite::Database> database_;
    std::shared_ptr<std::mutex> writing_;
    std::shared_ptr<SaveHealth> health_;
};

}  // namespace quillon
