#pragma once

#include <memory>

#include <SQLiteCpp/Database.h>

#include "engine/storage/IFileSystem.h"

namespace quillon {

/// How a database keeps its commits until they are in the file.
enum class Journal {
    /// The one file is the whole database whenever nobody writes.
    Rollback,
    /// Lets connections read while another writes; the file's latest commits may lie in "-wal" beside it.
    WriteAhead,
};

/// Opens the backend's database after checking it, or makes it. Throws `FileError`.
std::unique_ptr<SQLite::Database> OpenDatabase(const Path& file, Journal journal = Journal::Rollback);

/// Another connection to a file that `OpenDatabase` has opened and checked. Throws `FileError`.
std::unique_ptr<SQLite::Database> ConnectAgain(const Path& file);

}  // namespace quillon
