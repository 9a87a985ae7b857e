#include "services/backend/sqlite/OpenDatabase.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/storage/DiskFileSystem.h"

namespace quillon {
namespace {

constexpr int ApplicationId = 0x51554C4E;  // "QULN"
constexpr int SchemaVersion = 1;
constexpr int BusyMilliseconds = 2000;

// Times are microseconds since 1970.
constexpr const char* Schema = R"(
CREATE TABLE players (
    id TEXT PRIMARY KEY,
    login_hash TEXT NOT NULL UNIQUE,
    title TEXT NOT NULL,
    created INTEGER NOT NULL);
CREATE TABLE tickets (
    number INTEGER PRIMARY KEY,
    hash TEXT NOT NULL UNIQUE,
    player TEXT NOT NULL REFERENCES players);
CREATE INDEX tickets_by_player ON tickets (player);
CREATE TABLE user_data (
    player TEXT NOT NULL REFERENCES players,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (player, key));
CREATE TABLE balances (
    number INTEGER PRIMARY KEY,
    player TEXT NOT NULL REFERENCES players,
    item TEXT NOT NULL,
    balance INTEGER NOT NULL,
    expires INTEGER,
    UNIQUE (player, item));
CREATE TABLE processed_transactions (
    number INTEGER PRIMARY KEY,
    player TEXT NOT NULL REFERENCES players,
    id TEXT NOT NULL,
    UNIQUE (player, id));
CREATE TABLE events (
    number INTEGER PRIMARY KEY,
    player TEXT NOT NULL REFERENCES players,
    time INTEGER NOT NULL,
    function TEXT NOT NULL,
    parameter TEXT NOT NULL,
    error TEXT);
CREATE INDEX events_by_player ON events (player);
)";

/// Tables that a save made before them lacks, made when it is opened. Old versions of the game ignore them.
/// `processed_contents` tells a transaction sent again from another one that came under the same id: the checksum of
/// its changes for each time that the id was applied. An id processed before it has no row there.
constexpr const char* Additions = R"(
CREATE TABLE IF NOT EXISTS processed_contents (
    player TEXT NOT NULL REFERENCES players,
    id TEXT NOT NULL,
    checksum TEXT NOT NULL,
    PRIMARY KEY (player, id, checksum));
)";

/// A new database is written as a whole file, so an empty or partial one is always damage and never a fresh start.
std::string EmptyDatabase() {
    SQLite::Database memory(":memory:", SQLite::OPEN_READWRITE);
    memory.exec(fmt::format("PRAGMA application_id = {}; PRAGMA user_version = {};", ApplicationId, SchemaVersion));
    memory.exec(Schema);
    memory.exec(Additions);

    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(sqlite3_serialize(memory.getHandle(), "main", &size, 0),
                                                                sqlite3_free);
    if (!bytes) throw std::bad_alloc();
    return {bytes.get(), bytes.get() + size};
}

[[noreturn]] void ThrowDamaged(const Path& file) {
    throw FileError(
        fmt::format("The saved game {} is damaged and was left as it is: restore it from a backup, or "
                    "move it away to start anew",
                    file.string()));
}

void Check(SQLite::Database& database, const Path& file) {
    if (database.execAndGet("PRAGMA application_id").getInt() != ApplicationId) ThrowDamaged(file);
    if (database.execAndGet("PRAGMA user_version").getInt() != SchemaVersion) {
        throw FileError(fmt::format("The saved game {} is of another version of Quillon", file.string()));
    }
    if (database.execAndGet("PRAGMA integrity_check(1)").getString() != "ok") ThrowDamaged(file);

    // SQLite reads the missing end of a last page as zeros, which may pass for a player's data.
    const auto pageBytes = static_cast<std::uintmax_t>(database.execAndGet("PRAGMA page_size").getInt());
    if (DiskFileSystem().Size(file).value_or(0) % pageBytes != 0) ThrowDamaged(file);
}

/// The settings of every connection. With the default journal the one file is the whole save, and EXTRA makes a
/// commit outlast a power cut; in write-ahead mode FULL and EXTRA alike sync each commit before it returns.
std::unique_ptr<SQLite::Database> Connect(const Path& file) {
    auto database = std::make_unique<SQLite::Database>(std::filesystem::absolute(file).string(), SQLite::OPEN_READWRITE,
                                                       BusyMilliseconds);
    database->exec("PRAGMA synchronous = EXTRA; PRAGMA foreign_keys = ON;");
    return database;
}

template <class Opening>
std::unique_ptr<SQLite::Database> Opened(const Path& file, const Opening& open) {
    try {
        return open();
    } catch (const SQLite::Exception& error) {
        const int code = error.getErrorCode();
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) ThrowDamaged(file);
        throw FileError(fmt::format("The saved game {} cannot be opened: {}", file.string(), error.what()));
    }
}

}  // namespace

std::unique_ptr<SQLite::Database> OpenDatabase(const Path& file, Journal journal) {
    return Opened(file, [&] {
        DiskFileSystem disk;
        if (!disk.FileExists(file)) {
            // The journal of a database that was moved away would be played back into the new one.
            for (const char* sidecar : {"-journal", "-wal", "-shm"}) disk.Remove(file.string() + sidecar);
            disk.Write(file, EmptyDatabase());
        }
        auto database = Connect(file);
        Check(*database, file);
        if (sqlite3_db_readonly(database->getHandle(), "main") != 0) {
            throw FileError(fmt::format("The saved game {} cannot be written", file.string()));
        }
        database->exec(Additions);
        if (journal == Journal::WriteAhead && database->execAndGet("PRAGMA journal_mode = WAL").getString() != "wal") {
            throw FileError(fmt::format("The saved game {} cannot be shared by connections", file.string()));
        }
        return database;
    });
}

std::unique_ptr<SQLite::Database> ConnectAgain(const Path& file) {
    return Opened(file, [&] { return Connect(file); });
}

}  // namespace quillon
