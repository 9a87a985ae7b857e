/*
 * Reads colours from hexadecimal text and writes them as eight lower-case digits, going through
 * bytes, so that channels are clamped and rounded.
 */
#include "engine/core/geometry/Color.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/formats/ParseNumber.h"

namespace quillon {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() < 6 ? 1 : 2;
    // Alpha stays 1 when the text has only three channels.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const auto value = ParseNumber<unsigned>(text.substr(i * digits, digits), 16);
        if (!value) return std::nullopt;
        // A single digit stands for itself twice: 8 * 0x11 is 0x88, so "#f80" equals "#ff8800".
        channels[i] = static_cast<float>(digits == 1 ? *value * 0x11 : *value) / 255;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToString() const {
    const auto pixel = Pixel::From(*this);
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace quillon
