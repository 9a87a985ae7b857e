#pragma once

#include <ranges>
#include <string_view>
#include <vector>

namespace quillon {

/// The parts between the separators, empty ones too. An empty text has none.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (const auto part : text | std::views::split(separator)) parts.emplace_back(part.begin(), part.end());
    return parts;
}

}  // namespace quillon
