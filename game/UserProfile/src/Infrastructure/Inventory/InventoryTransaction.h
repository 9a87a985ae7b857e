#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/ProjectItems/src/Infrastructure/SeveralItem.h"

namespace quillon {

class IClock;

/// A change of balances that the backend has not got yet.
struct InventoryTransaction {
    /// The time stamp's digits, with as many zeros appended as it took to make them unique.
    std::string transactionId;
    /// The device's local time, as Unix seconds.
    std::int64_t creationDate = 0;
    std::vector<SeveralItem> items;
    /// The rewards that the change pays, each by an id of what it pays for, so that none is paid twice.
    std::vector<std::string> grants;

    /// A transaction of this moment.
    static InventoryTransaction Fresh(const IClock& clock, std::vector<SeveralItem> items = {});

    /// Both changes as one, with the left one's id, the earlier date and the grants of both. Where both have lines,
    /// those of an item are added up, and dropped if they cancel out.
    InventoryTransaction operator+(const InventoryTransaction& other) const;
};
BOOST_DESCRIBE_STRUCT(InventoryTransaction, (), (transactionId, creationDate, items, grants))

/// Stops at the ends of the range.
int AddAmounts(int left, int right);

}  // namespace quillon
