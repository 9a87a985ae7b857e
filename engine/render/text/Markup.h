#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry/Color.h"

namespace quillon {

/// A text with its tags taken out and applied to its characters.
struct Markup {
    struct Character {
        char32_t code = 0;
        std::optional<Color> color{};
        /// An index into `links`.
        std::optional<int> link{};
    };

    /// Knows `<color=#rrggbb>`, which may nest, and `<link="id">`. A tag that is left open runs to the end, and
    /// whatever is not one of these tags stays in the text.
    static Markup Parse(std::string_view utf8);
    static Markup Plain(std::string_view utf8);

    std::vector<Character> characters;
    /// The ids, in the order of the text.
    std::vector<std::string> links;
};

}  // namespace quillon
