#pragma once

#include <cstdint>
#include <string_view>

namespace quillon {

/// The value multiplies the sort order of the layer's canvas.
enum class PopupLayer : std::int32_t { Normal = 1, Top = 2 };

constexpr std::string_view ToString(PopupLayer layer) {
    return layer == PopupLayer::Normal ? "Normal" : "Top";
}

}  // namespace quillon
