#pragma once

#include <map>
#include <string>

#include "engine/storage/IFileSystem.h"
#include "services/backend/BackendTypes.h"

namespace quillon {

/// What the backend has in common for all players.
struct Title {
    BackendData data;

    /// The virtual currencies, with the balance that a player starts with. Any other id is an item's.
    std::map<std::string, int> currencies;

    /// Reads `{"data": {key: text}, "currencies": {id: balance}}`. Throws `FileError`.
    static Title Load(const Path& file);
};

}  // namespace quillon
