/*
 * Keeps accounts, tickets, player data, balances and processed transactions in one SQLite
 * database. `Login` and `UpdateUserData` open their own transaction through `Transact`.
 * `SetBalance`, `MarkProcessed` and `RecordEvent` do not, so a caller wraps them in one `Transact`
 * to have them take effect together. Stores that share a writing mutex write one after another.
 */
#include "services/backend/sqlite/BackendStore.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include <SQLiteCpp/Transaction.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/storage/crypto/Crypto.h"
#include "services/backend/BackendError.h"
#include "services/backend/sqlite/OpenDatabase.h"

namespace quillon {
namespace {

constexpr std::size_t PlayerIdDigits = 16;

/// A ticket never expires, since a running game does not sign in again; only many later sign-ins displace it.
constexpr int TicketsKept = 32;
// Per player; older events are deleted as new ones are recorded.
constexpr int EventsKept = 100;
/// All processed ids are remembered, but a client is told only the latest, as it asks at every load.
constexpr int ProcessedIdsListed = 500;

constexpr int MostUserKeys = 256;
// 16 MiB over all of a player's values, which is more than one request of 8 MiB can carry, so the
// total has to be measured in the database.
constexpr std::int64_t MostUserBytes = std::int64_t{16} << 20U;

/// `sql` is a literal, so that values can reach the database only as bound parameters.
template <std::size_t Length, class... Values>
SQLite::Statement Query(SQLite::Database& database, const char (&sql)[Length], const Values&... values) {
    SQLite::Statement statement(database, sql);
    // Binding copies the text, so a temporary such as `Checksum(ticket)` may be gone by the time
    // the statement is stepped.
    SQLite::bind(statement, values...);
    return statement;
}

// Stores the bare count of the clock's own ticks. `TimeOf` reads it back in the same unit, so
// another duration for `UtcTime` would change the meaning of times already stored.
std::int64_t ToColumn(UtcTime time) {
    return time.time_since_epoch().count();
}

UtcTime TimeOf(const SQLite::Column& column) {
    return UtcTime(UtcTime::duration(column.getInt64()));
}

/// The same for an account however often it is made, so that the files which a device has encrypted with it are
/// still readable after the database was lost.
std::string PlayerIdOf(const std::string& loginHash) {
    // A second checksum, with a prefix, keeps the id from being simply the start of the stored
    // login hash.
    std::string id = Checksum("player " + loginHash).substr(0, PlayerIdDigits);
    std::ranges::transform(id, id.begin(), [](char digit) { return digit >= 'a' ? digit - 'a' + 'A' : digit; });
    return id;
}

}  // namespace

// `OpenDatabase` reads the member, as the parameter has been moved from by then. `file_` must
// therefore stay declared before `database_`.
BackendStore::BackendStore(Path file, std::shared_ptr<SaveHealth> health)
    : file_(std::move(file)),
      database_(OpenDatabase(file_)),
      writing_(std::make_shared<std::mutex>()),
      health_(std::move(health)) {}

// Takes a database that is already open and a mutex that other stores may hold too, so that
// several connections to one file take turns at writing.
BackendStore::BackendStore(Path file, std::unique_ptr<SQLite::Database> database, std::shared_ptr<std::mutex> writing,
                           std::shared_ptr<SaveHealth> health)
    : file_(std::move(file)),
      database_(std::move(database)),
      writing_(std::move(writing)),
      health_(std::move(health)) {}

BackendStore::~BackendStore() = default;

// Runs `work` between begin and commit. Whatever it throws undoes all its writes and goes on to
// the caller; only SQLite's own errors are looked at for disk trouble, so a refusal by `work` is
// not reported as a failed save.
void BackendStore::Transact(const std::function<void()>& work) {
    // The mutex is not recursive, so `work` must not call `Transact`, `Login` or `UpdateUserData`
    // on a store that shares it.
    const std::scoped_lock lock(*writing_);
    const auto report = [this](const SQLite::Exception& error) {
        if (const auto diskError = DiskErrorOf(error.getErrorCode()); diskError && health_) {
            health_->Failed(file_.string(), *diskError);
        }
    };
    // Declared outside the `try` so that it outlives the handler: its destructor, which rolls
    // back, runs only after the error has been reported.
    std::optional<SQLite::Transaction> transaction;
    try {
        // `IMMEDIATE` takes the write lock at the start, so nothing that `work` reads can be
        // changed by another connection before it writes.
        transaction.emplace(*database_, SQLite::TransactionBehavior::IMMEDIATE);
        work();
        transaction->commit();
    } catch (const SQLite::Exception& error) {
        // Before the rollback, whose own calls would leave their error number in place of the failure's.
        report(error);
        throw;
    }
    // Reached only after the commit, so a change is never reported as written while it could still
    // be undone.
    if (health_) health_->Written(file_.string());
}

// Turns a SQLite result code into a system error number, or into nothing when the disk is not the
// cause, as with a broken constraint.
std::optional<int> BackendStore::DiskErrorOf(int sqliteCode) const {
    const int systemError = sqlite3_system_errno(database_->getHandle());
    // A journal that may not be made is retried for reading, so the error that is left is its absence.
    const auto folderError = [this] { return ::access(file_.parent_path().c_str(), W_OK) == 0 ? 0 : errno; };
    switch (sqliteCode) {
        // SQLite can run out of room without a failed system call, and then there is no number to
        // pass on.
        case SQLITE_FULL: return systemError != 0 ? systemError : ENOSPC;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            // The folder matters because SQLite makes its journal beside the database. If the
            // folder has lost its write permission, SQLite may be left with ENOENT, while `access`
            // gives the real cause, EACCES. If the folder is writable, ENOENT would mislead, so
            // EIO is given instead.
            if (const int error = folderError(); error != 0) return error;
            return systemError != 0 && systemError != ENOENT ? systemError : EIO;
        case SQLITE_IOERR: return systemError != 0 ? systemError : EIO;
        default: return std::nullopt;
    }
}

bool BackendStore::HasPlayers() {
    return Query(*database_, "SELECT 1 FROM players LIMIT 1").executeStep();
}

std::optional<LoginResult> BackendStore::Login(const LoginRequest& request, UtcTime now) {
    // The inner checksum keeps title and custom id apart. Joined as they are, title `ab` with id
    // `c` and title `a` with id `bc` would both be `abc` and share an account.
    const std::string hash = Checksum(Checksum(request.titleId) + request.customId);
    std::optional<LoginResult> login;
    // Search and insert share one transaction, so two first sign-ins at the same moment make one
    // account, and the second finds it.
    Transact([&] {
        if (auto row = Query(*database_, "SELECT id, created FROM players WHERE login_hash = ?", hash);
            row.executeStep()) {
            login = {.playerId = row.getColumn(0).getString(), .accountCreated = TimeOf(row.getColumn(1))};
        } else if (request.createAccount) {
            login = {.playerId = PlayerIdOf(hash), .newlyCreated = true, .accountCreated = now};
            Query(*database_, "INSERT INTO players (id, login_hash, title, created) VALUES (?, ?, ?, ?)",
                  login->playerId, hash, request.titleId, ToColumn(now))
                .exec();
        } else {
            // Leaves only the lambda: the transaction commits with nothing changed and `login`
            // stays empty.
            return;
        }
        // Only the ticket's checksum is stored, so the ticket itself cannot be read back from the
        // database and is handed out just this once.
        login->entityToken = SecureToken();
        Query(*database_, "INSERT INTO tickets (hash, player) VALUES (?, ?)", Checksum(login->entityToken),
              login->playerId)
            .exec();
        // In SQLite `LIMIT -1` means no limit, so this picks everything after the newest 32. It
        // runs after the insert, so the new ticket is one of those kept: with 33, the oldest goes.
        Query(*database_,
              "DELETE FROM tickets WHERE number IN "
              "(SELECT number FROM tickets WHERE player = ? ORDER BY number DESC LIMIT -1 OFFSET ?)",
              login->playerId, TicketsKept)
            .exec();
    });
    return login;
}

std::optional<std::string> BackendStore::FindPlayer(const std::string& ticket) {
    auto row = Query(*database_, "SELECT player FROM tickets WHERE hash = ?", Checksum(ticket));
    if (!row.executeStep()) return std::nullopt;
    return row.getColumn(0).getString();
}

BackendData BackendStore::UserData(const std::string& player) {
    BackendData data;
    auto rows = Query(*database_, "SELECT key, value FROM user_data WHERE player = ?", player);
    while (rows.executeStep()) data[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
    return data;
}

void BackendStore::UpdateUserData(const std::string& player, const UserDataChanges& changes) {
    const auto tooMuch = [] {
        return BackendError(BackendError::Kind::Refused,
                            fmt::format("A player may have at most {} keys and {} bytes", MostUserKeys, MostUserBytes));
    };
    // Refuses an oversized update before the write lock is taken. Removals count here too.
    if (changes.size() > MostUserKeys) throw tooMuch();
    Transact([&] {
        for (const auto& [key, value] : changes) {
            if (value) {
                Query(*database_, "REPLACE INTO user_data (player, key, value) VALUES (?, ?, ?)", player, key, *value)
                    .exec();
            } else {
                Query(*database_, "DELETE FROM user_data WHERE player = ? AND key = ?", player, key).exec();
            }
        }
        // Measured after the changes, so that a replaced value counts once and a removal frees its
        // room. With 250 keys stored, 10 new ones make 260, and the throw below rolls all of them
        // back. The cast makes `length` count bytes rather than characters. With no rows left the
        // sum is NULL, which reads as 0.
        auto used = Query(*database_,
                          "SELECT count(*), sum(length(CAST(value AS BLOB))) FROM user_data WHERE player = ?", player);
        used.executeStep();
        if (used.getColumn(0).getInt() > MostUserKeys || used.getColumn(1).getInt64() > MostUserBytes) throw tooMuch();
    });
}

BackendData BackendStore::ReadOnlyData(const std::string& player) {
    std::vector<std::string> ids;
    // Newest first, so that the limit drops the oldest; the list is turned round again below. Of
    // ids 1 to 600 the rows give 600 down to 101, and the text runs from 101 to 600.
    auto rows = Query(*database_, "SELECT id FROM processed_transactions WHERE player = ? ORDER BY number DESC LIMIT ?",
                      player, ProcessedIdsListed);
    while (rows.executeStep()) ids.push_back(rows.getColumn(0).getString());
    // With no ids the key itself is absent.
    if (ids.empty()) return {};
    return {{"ProcessedTransactionsIds", fmt::to_string(fmt::join(ids.rbegin(), ids.rend(), ","))}};
}

// Starts from the title's opening balances and lets stored rows replace them. If a currency starts
// at 100, a player without a row has 100, and one whose row says 0 has 0.
PlayerInventory BackendStore::Inventory(const std::string& player, const std::map<std::string, int>& currencies) {
    PlayerInventory inventory{.currencies = currencies};
    auto rows = Query(*database_,
                      "SELECT number, item, balance, expires FROM balances WHERE player = ? ORDER BY number", player);
    while (rows.executeStep()) {
        ItemRecord item{.instanceId = rows.getColumn(0).getString(),
                        .itemId = rows.getColumn(1).getString(),
                        .remainingUses = rows.getColumn(2).getInt()};
        // An item past its expiry is still listed, as is one with a balance of 0.
        if (!rows.isColumnNull(3)) item.expiration = TimeOf(rows.getColumn(3));
        if (currencies.contains(item.itemId)) {
            inventory.currencies[item.itemId] = *item.remainingUses;
        } else {
            inventory.items.push_back(std::move(item));
        }
    }
    return inventory;
}

void BackendStore::SetBalance(const std::string& player, const std::string& itemId, int balance) {
    // Updating in place keeps the row's number, which is the item's instance id, and its expiry. A
    // `REPLACE` would make a new row and lose both.
    Query(*database_,
          "INSERT INTO balances (player, item, balance) VALUES (?, ?, ?) "
          "ON CONFLICT (player, item) DO UPDATE SET balance = excluded.balance",
          player, itemId, balance)
        .exec();
}

bool BackendStore::IsProcessed(const std::string& player, const std::string& transactionId,
                               const std::string& checksum) {
    // An id that was seen counts as processed when this checksum is stored for it, or when none
    // is. If only other checksums are stored, the same id came with different changes, and the
    // answer is no.
    return Query(*database_,
                 "SELECT 1 FROM processed_transactions AS processed WHERE player = ?1 AND id = ?2 AND ("
                 "EXISTS (SELECT 1 FROM processed_contents WHERE player = ?1 AND id = ?2 AND checksum = ?3) OR "
                 "NOT EXISTS (SELECT 1 FROM processed_contents WHERE player = ?1 AND id = ?2))",
                 player, transactionId, checksum)
        .executeStep();
}

void BackendStore::MarkProcessed(const std::string& player, const std::string& transactionId,
                                 const std::string& checksum) {
    // Deleting and inserting again gives the id a new number, so a reused id moves to the end and
    // is listed among the latest. The checksums of its earlier changes stay, so those are still
    // recognised.
    Query(*database_, "DELETE FROM processed_transactions WHERE player = ? AND id = ?", player, transactionId).exec();
    Query(*database_, "INSERT INTO processed_transactions (player, id) VALUES (?, ?)", player, transactionId).exec();
    Query(*database_, "INSERT OR IGNORE INTO processed_contents (player, id, checksum) VALUES (?, ?, ?)", player,
          transactionId, checksum)
        .exec();
}

void BackendStore::RecordEvent(const std::string& player, UtcTime time, const std::string& function,
                               const std::string& parameter, const FunctionResult& result) {
    Query(*database_,
          "INSERT INTO events (player, time, function, parameter, error) VALUES (?, ?, ?, ?, nullif(?, ''))", player,
          ToColumn(time), function, parameter, result.error.value_or(""))
        .exec();
    // Keeps the player's newest 100 events; the one just added has the highest number and so
    // stays.
    Query(*database_,
          "DELETE FROM events WHERE number IN "
          "(SELECT number FROM events WHERE player = ? ORDER BY number DESC LIMIT -1 OFFSET ?)",
          player, EventsKept)
        .exec();
}

}  // namespace quillon
