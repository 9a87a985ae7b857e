#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"

namespace quillon {

struct LoginRequest {
    std::string titleId;   ///< each title has accounts of its own
    std::string customId;  ///< whoever knows it is the player: never log it whole
    bool createAccount = true;
};

struct LoginResult {
    std::string playerId;
    bool newlyCreated = false;
    UtcTime accountCreated;
    std::string entityToken;  ///< the session ticket, which cloud functions are called with: never log it
    LoginRequest request;
};

/// Texts by key: title data, or a player's data.
using BackendData = std::map<std::string, std::string>;

/// A key with no value is removed; keys that are not named stay.
using UserDataChanges = std::map<std::string, std::optional<std::string>>;

struct ItemRecord {
    std::optional<std::string> instanceId;
    std::string itemId;
    std::optional<int> remainingUses;
    std::optional<UtcTime> expiration;

    bool operator==(const ItemRecord&) const = default;
};

struct PlayerInventory {
    std::vector<ItemRecord> items;
    std::map<std::string, int> currencies;
};

struct FunctionCall {
    std::string name;
    std::string parameter;  ///< JSON
    bool recordAsEvent = false;
    std::string entityToken;
};

struct FunctionResult {
    /// Set when the function ran and turned the call down. It then changed nothing.
    std::optional<std::string> error;
};

}  // namespace quillon
