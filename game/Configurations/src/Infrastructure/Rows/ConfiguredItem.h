#pragma once

#include <string>
#include <utility>

#include "engine/json/Record.h"

namespace quillon {

struct IdentifiedItem {
    std::string id;
};
BOOST_DESCRIBE_STRUCT(IdentifiedItem, (), (id))

/// A row of a collection. One that derives something from what was parsed has a `FillFrom` of its own.
template <class TConfiguredItem>
struct ConfiguredItem : IdentifiedItem {
    using Parsed = TConfiguredItem;

    void FillFrom(TConfiguredItem parsed) { static_cast<TConfiguredItem&>(*this) = std::move(parsed); }
};

}  // namespace quillon
