#pragma once

#include <string>

#include "engine/json/Record.h"

namespace quillon {

/// An amount of one inventory item.
struct SeveralItem {
    std::string itemId;
    int amount = 0;

    bool operator==(const SeveralItem&) const = default;
};
BOOST_DESCRIBE_STRUCT(SeveralItem, (), (itemId, amount))

}  // namespace quillon
