#pragma once

#include <string>

namespace quillon {

/// One variant of one of the game's configurations.
struct ConfigVariant {
    std::string config;
    std::string name = "default";
    std::string content;  ///< JSON.
};

}  // namespace quillon
