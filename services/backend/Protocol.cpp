/*
 * Translates between the backend's types and JSON, and between error kinds and HTTP statuses, so
 * that client and server share one reading of both. Writers and readers come in pairs and must
 * change together. A missing value is written in two ways: in changes it is a null, which means
 * removal, while in an inventory the field is left out. A reader that meets a wrong shape throws,
 * so no half-read value gets out.
 */
#include "services/backend/Protocol.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/formats/DateFormats.h"

namespace quillon {

using Json = nlohmann::json;
using Kind = BackendError::Kind;

int StatusOf(Kind kind) {
    if (kind == Kind::NotAuthorised) return 401;
    // `NoConnection` also ends up as 500, since no status stands for an answer that never came.
    return kind == Kind::Refused ? 400 : 500;
}

Kind BackendErrorKindOf(int status) {
    if (status == 401) return Kind::NotAuthorised;
    // 413 is taken as a refusal although `StatusOf` never gives it. Any other status, such as 404
    // or 503, becomes `ServerFault`, which leaves open whether a write was made.
    return status == 400 || status == 413 ? Kind::Refused : Kind::ServerFault;
}

std::string ToWire(const Json& message) {
    return message.dump(-1, ' ', false, Json::error_handler_t::replace);
}

UtcTime TimeFromWire(const Json& time) {
    const auto parsed = ParseIso8601(time.get<std::string>());
    if (!parsed) throw std::invalid_argument("A time is not in ISO 8601");
    return *parsed;
}

int IntFromWire(const Json& number) {
    using Limits = std::numeric_limits<int>;
    // The range is checked as a double because `get<int>` would cut a larger number down without
    // an error. A double holds every 32-bit value exactly: 2147483647 passes, 2147483648 is
    // refused, and so is 2.0, which JSON reads as a float.
    if (!number.is_number_integer() || number.get<double>() < Limits::min() || number.get<double>() > Limits::max()) {
        throw std::invalid_argument("An amount is not a whole number of 32 bits");
    }
    return number.get<int>();
}

Json ChangesToWire(const UserDataChanges& changes) {
    Json wire = Json::object();
    for (const auto& [key, value] : changes) wire[key] = value ? Json(*value) : Json();
    return wire;
}

UserDataChanges ChangesFromWire(const Json& changes) {
    UserDataChanges read;
    // `get_ref` throws when the value is not an object, where a plain loop would also accept an
    // array.
    for (const auto& [key, value] : changes.get_ref<const Json::object_t&>()) {
        read[key] = value.is_null() ? std::nullopt : std::optional(value.get<std::string>());
    }
    return read;
}

Json InventoryToWire(const PlayerInventory& inventory) {
    Json items = Json::array();
    for (const ItemRecord& item : inventory.items) {
        Json& wire = items.emplace_back(Json{{"itemId", item.itemId}});
        if (item.instanceId) wire["instanceId"] = *item.instanceId;
        if (item.remainingUses) wire["remainingUses"] = *item.remainingUses;
        if (item.expiration) wire["expiration"] = FormatIso8601(*item.expiration);
    }
    return {{"items", items}, {"currencies", inventory.currencies}};
}

PlayerInventory InventoryFromWire(const Json& inventory) {
    PlayerInventory read;
    for (const Json& wire : inventory.at("items").get_ref<const Json::array_t&>()) {
        ItemRecord& item = read.items.emplace_back(ItemRecord{.itemId = wire.at("itemId").get<std::string>()});
        // `[]` on a constant object must not be used with a missing key, so `contains` has to come
        // first.
        if (wire.contains("instanceId")) item.instanceId = wire["instanceId"].get<std::string>();
        if (wire.contains("remainingUses")) item.remainingUses = IntFromWire(wire["remainingUses"]);
        if (wire.contains("expiration")) item.expiration = TimeFromWire(wire["expiration"]);
    }
    for (const auto& [id, balance] : inventory.at("currencies").get_ref<const Json::object_t&>()) {
        read.currencies[id] = IntFromWire(balance);
    }
    return read;
}

}  // namespace quillon
