#pragma once

#include "engine/storage/IFileSystem.h"

namespace quillon {

/// Whether the data folder at `root` holds a player whose key is its device id: an account in the local backend's
/// database, or a profile or unsent changes on the device, which a backend elsewhere leaves there too. Throws
/// `FileError` for a damaged database.
bool HoldsAPlayer(const Path& root);

}  // namespace quillon
