#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "services/backend/BackendError.h"
#include "services/backend/BackendTypes.h"

// What the client and the server agree on. A call is a POST of one JSON object to "/api/<name>", with the ticket
// as a bearer token. It is answered with a JSON object; after any status but 200 that is {"error": "..."}.
// Times are written in ISO 8601.
namespace quillon {

constexpr std::string_view BackendPath = "/api/";
constexpr std::string_view BearerPrefix = "Bearer ";
constexpr std::size_t LargestBackendRequest = std::size_t{8} << 20U;
/// Of a title id, a custom id or a key of a player's data.
constexpr std::size_t LongestBackendName = 256;

constexpr bool IsBackendName(std::string_view name) {
    return !name.empty() && name.size() <= LongestBackendName;
}

int StatusOf(BackendError::Kind kind);
BackendError::Kind BackendErrorKindOf(int status);

/// Bytes that are not UTF-8 are replaced, so that one bad text cannot keep everything else from being saved.
std::string ToWire(const nlohmann::json& message);

// The readers throw a `nlohmann::json::exception` or `std::invalid_argument` for any other shape.
UtcTime TimeFromWire(const nlohmann::json& time);
int IntFromWire(const nlohmann::json& number);

nlohmann::json ChangesToWire(const UserDataChanges& changes);
UserDataChanges ChangesFromWire(const nlohmann::json& changes);

nlohmann::json InventoryToWire(const PlayerInventory& inventory);
PlayerInventory InventoryFromWire(const nlohmann::json& inventory);

}  // namespace quillon
