/*
 * Looks up and adjusts the player's holdings, where an id stands for either a currency or an item.
 * Apply and Find both try the currencies first, so a change is read back from the place where it
 * was made.
 */
#include "game/UserProfile/src/Feature/Inventory/Balances.h"

#include <algorithm>

#include <fmt/format.h>

namespace quillon {

// Lines build on one another: with 5 held, -2 and then 4 leave 7. An unknown id becomes a new
// item, even if its amount is negative.
void Balances::Apply(const std::vector<SeveralItem>& lines) {
    for (const SeveralItem& line : lines) {
        const int count = AddAmounts(CountOf(line.itemId), line.amount);
        if (!line.itemId.empty() && currencies.contains(line.itemId)) {
            currencies[line.itemId] = count;
        } else if (const auto item = std::ranges::find(items, line.itemId, &ItemRecord::itemId); item != items.end()) {
            item->remainingUses = count;
        } else {
            items.push_back({.itemId = line.itemId, .remainingUses = count});
        }
    }
}

ItemRecord Balances::Find(const std::string& itemId) const {
    if (!itemId.empty() && currencies.contains(itemId)) {
        return {.instanceId = "", .itemId = itemId, .remainingUses = currencies.at(itemId)};
    }
    const auto found = std::ranges::find(items, itemId, &ItemRecord::itemId);
    // A copy is completed here, so a stored item without a count stays without one.
    ItemRecord item = found == items.end() ? ItemRecord{.itemId = itemId} : *found;
    item.remainingUses = item.remainingUses.value_or(0);
    return item;
}

std::string Balances::ToString() const {
    std::string text = "Virtual currencies: \n";
    for (const auto& [id, balance] : currencies) text += fmt::format("{0} {1}\n", id, balance);
    text += "Main inventory: \n";
    for (const ItemRecord& item : items) {
        text += fmt::format("{0} {1}\n", item.itemId, item.remainingUses ? std::to_string(*item.remainingUses) : "");
    }
    return text;
}

}  // namespace quillon
