/*
 * Keeps colours in two forms, floats to calculate with and bytes to store. Tinting and mixing do
 * not clamp, so a channel may leave its range until `Pixel::From` brings it back. The way from
 * bytes to floats and back returns the same bytes.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

/// An sRGB colour with straight alpha; each channel runs from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Only declared here, because the class is incomplete until its closing brace; the values are
    // defined below it.
    static const Color White, Black, Clear;

    /// `Color::Hex(0xFF7A59)`
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [&](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    /// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    /// "#rrggbbaa"
    std::string ToString() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

// Weighs both ends, so that t = 1 gives exactly `to` for finite channels. A t outside 0 to 1
// extrapolates.
constexpr Color Lerp(Color from, Color to, float t) {
    const auto mix = [t](float a, float b) { return a * (1 - t) + b * t; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

/// A colour as textures store it: a byte for each channel, straight alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Pixel From(Color color) {
        const auto byte = [](float value) {
            // Adding a half makes the cast round: 0.5 gives 128. NaN fails the first comparison
            // and becomes 0.
            return static_cast<std::uint8_t>(value > 0 ? (value < 1 ? value * 255 + 0.5F : 255) : 0);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    constexpr Color ToColor() const { return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F}; }
    bool operator==(const Pixel&) const = default;
};

}  // namespace quillon
