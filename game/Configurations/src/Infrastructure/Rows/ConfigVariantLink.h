#pragma once

#include <string>

#include "engine/json/Record.h"

namespace quillon {

/// A row's link to a variant of another configuration.
struct ConfigVariantLink {
    std::string type;
    std::string variant;
};
BOOST_DESCRIBE_STRUCT(ConfigVariantLink, (), (type, variant))

}  // namespace quillon
