#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/IFileSystem.h"
#include "engine/storage/SaveHealth.h"
#include "services/backend/BackendTypes.h"

namespace SQLite {
class Database;
}

namespace quillon {

/// The backend's database, for one thread at a time. Tickets and custom ids are kept only as hashes, so that a
/// copy of the file opens no account.
class BackendStore {
public:
    /// Makes the file when there is none. Throws `FileError`, and changes nothing, when it is damaged. `health`, if
    /// given, hears whether each transaction reached the disk.
    explicit BackendStore(Path file, std::shared_ptr<SaveHealth> health = nullptr);
    ~BackendStore();

    const Path& File() const { return file_; }

    /// Makes all of `work`'s writes or none, and has them on disk when it returns.
    void Transact(const std::function<void()>& work);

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
    bool IsProcessed(const std::string& player, const std::string& transactionId);
    void MarkProcessed(const std::string& player, const std::string& transactionId);

    /// Keeps each player's latest function calls, for whoever looks into a complaint.
    void RecordEvent(const std::string& player, UtcTime time, const std::string& function, const std::string& parameter,
                     const FunctionResult& result);

private:
    /// The `errno` of a failure of the disk under the database, if that is what it is.
    std::optional<int> DiskErrorOf(int sqliteCode) const;

    Path file_;
    std::unique_ptr<SQLite::Database> database_;
    std::shared_ptr<SaveHealth> health_;
};

}  // namespace quillon
