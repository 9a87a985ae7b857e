#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Record.h"

namespace quillon {

/// One variant of one configuration, as it is downloaded and cached.
struct BatchedConfig {
    std::string config;
    /// The variant's version.
    std::int64_t v = 0;
    std::string variantName;
    /// The variant's own JSON.
    std::string variantContent;

    bool operator==(const BatchedConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(BatchedConfig, (), (config, v, variantName, variantContent))

}  // namespace quillon
