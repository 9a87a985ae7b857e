#include "services/backend/server/UpdateInventory.h"

#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/storage/crypto/Crypto.h"
#include "services/backend/Protocol.h"

namespace quillon {
namespace {

using Json = nlohmann::json;
using Amounts = std::map<std::string, std::int64_t>;

constexpr std::size_t LongestId = 256;
constexpr std::size_t MostItems = 1000;

struct Transaction {
    std::string id;
    Amounts changes;

    /// The same for the same changes however their lines were ordered or split.
    std::string Checksum() const { return quillon::Checksum(Json(changes).dump()); }
};

std::string IdFrom(const Json& value) {
    auto id = value.get<std::string>();
    // Processed ids are published joined by commas.
    if (id.empty() || id.size() > LongestId || id.find(',') != std::string::npos) throw std::invalid_argument("id");
    return id;
}

std::optional<Transaction> ReadTransaction(const std::string& parameter) {
    try {
        const Json json = Json::parse(parameter);
        Transaction transaction{.id = IdFrom(json.at("TransactionId"))};
        for (const Json& line : json.at("Items").get_ref<const Json::array_t&>()) {
            transaction.changes[IdFrom(line.at("itemId"))] += IntFromWire(line.at("amount"));
        }
        return transaction;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Amounts BalancesOf(const PlayerInventory& inventory) {
    Amounts balances(inventory.currencies.begin(), inventory.currencies.end());
    for (const ItemRecord& item : inventory.items) balances[item.itemId] = item.remainingUses.value_or(0);
    return balances;
}

}  // namespace

FunctionResult UpdateInventory(BackendStore& store, const Title& title, const std::string& player,
                               const std::string& parameter) {
    const auto transaction = ReadTransaction(parameter);
    if (!transaction) return {.error = "The parameter is not a transaction"};
    // An id says only when the device made the transaction, and a device clock may come back to the same second: the
    // changes tell whether this one was sent again, and must not count twice, or is another, and must count.
    const std::string checksum = transaction->Checksum();
    if (store.IsProcessed(player, transaction->id, checksum)) return {};

    Amounts balances = BalancesOf(store.Inventory(player, title.currencies));
    for (const auto& [id, change] : transaction->changes) {
        const std::int64_t balance = balances[id] += change;
        if (balance < 0) return {.error = fmt::format("Not enough of {}", id)};
        if (balance > std::numeric_limits<int>::max()) return {.error = fmt::format("Too much of {}", id)};
    }
    if (balances.size() > MostItems) return {.error = "The inventory is full"};

    for (const auto& [id, change] : transaction->changes) store.SetBalance(player, id, static_cast<int>(balances[id]));
    store.MarkProcessed(player, transaction->id, checksum);
    return {};
}

}  // namespace quillon
