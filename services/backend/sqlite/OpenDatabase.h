#pragma once

#include <memory>

#include <SQLiteCpp/Database.h>

#include "engine/storage/IFileSystem.h"

namespace quillon {

/// Opens the backend's database after checking it, or makes it. Throws `FileError`.
std::unique_ptr<SQLite::Database> OpenDatabase(const Path& file);

}  // namespace quillon
