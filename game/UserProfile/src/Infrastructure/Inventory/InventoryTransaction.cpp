/*
 * Stamps a new change of balances with an id and a date taken from the clock, and merges two such
 * changes into one. The merge takes the grants first and the items after, and adds amounts through
 * a sum that cannot overflow.
 */
#include "game/UserProfile/src/Infrastructure/Inventory/InventoryTransaction.h"

#include <algorithm>
#include <limits>

#include "engine/core/Clock.h"
#include "game/Helpers/src/Infrastructure/TimestampHelper.h"

namespace quillon {

InventoryTransaction InventoryTransaction::Fresh(const IClock& clock, std::vector<SeveralItem> items) {
    const std::int64_t stamp = TimestampHelper::ToUnixTimestamp(clock.LocalNow());
    // The absolute value keeps a minus sign out of the id, which is to consist of digits.
    return {.transactionId = std::to_string(std::abs(stamp)), .creationDate = stamp, .items = std::move(items)};
}

InventoryTransaction InventoryTransaction::operator+(const InventoryTransaction& other) const {
    InventoryTransaction sum{
        .transactionId = transactionId, .creationDate = std::min(creationDate, other.creationDate), .grants = grants};
    for (const std::string& grant : other.grants) {
        if (std::ranges::find(sum.grants, grant) == sum.grants.end()) sum.grants.push_back(grant);
    }
    // With one side empty, the other's lines are copied as they stand: a line of 0 stays, and two
    // lines of one item stay apart.
    if (items.empty() || other.items.empty()) {
        sum.items = items.empty() ? other.items : items;
        return sum;
    }
    for (const auto* lines : {&items, &other.items}) {
        for (const SeveralItem& line : *lines) {
            const auto group = std::ranges::find(sum.items, line.itemId, &SeveralItem::itemId);
            if (group == sum.items.end()) {
                sum.items.push_back(line);
            } else {
                group->amount = AddAmounts(group->amount, line.amount);
            }
        }
    }
    std::erase_if(sum.items, [](const SeveralItem& line) { return line.amount == 0; });
    return sum;
}

int AddAmounts(int left, int right) {
    using Limits = std::numeric_limits<int>;
    // The sum is taken in 64 bits before it is cut to the range: 2147483647 + 1 gives 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{left} + right, Limits::min(), Limits::max()));
}

}  // namespace quillon
