#pragma once

#include <string>

#include "services/backend/server/Title.h"
#include "services/backend/sqlite/BackendStore.h"

namespace quillon {

/// The cloud function. A transaction that was applied before succeeds and changes nothing.
/// Call it inside `BackendStore::Transact`.
FunctionResult UpdateInventory(BackendStore& store, const Title& title, const std::string& player,
                               const std::string& parameter);

}  // namespace quillon
