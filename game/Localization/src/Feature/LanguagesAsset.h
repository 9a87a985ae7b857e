#pragma once

#include <string>
#include <vector>

namespace quillon {

/// The languages that the game offers: lower-case names of cultures, each with its column in content/texts.json.
struct LanguagesAsset {
    std::vector<std::string> Languages{"en", "de", "es"};
};

}  // namespace quillon
