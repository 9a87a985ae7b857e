#pragma once

#include <string>
#include <vector>

#include "game/UserProfile/src/Infrastructure/Inventory/InventoryTransaction.h"
#include "services/backend/BackendTypes.h"

namespace quillon {

/// What the player has, by the backend's word.
struct Balances : PlayerInventory {
    void Apply(const std::vector<SeveralItem>& lines);

    /// An item or a currency, known or not. Its remaining uses always have a value.
    ItemRecord Find(const std::string& itemId) const;
    int CountOf(const std::string& itemId) const { return Find(itemId).remainingUses.value_or(0); }

    std::string ToString() const;
};

}  // namespace quillon
