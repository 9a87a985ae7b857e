#pragma once

#include <string_view>

#include "engine/core/geometry/Color.h"
#include "engine/scene/Placement.h"

namespace quillon::theme {

/// Warm paper and ink. Ink reads on all of the light ones, coral and gold included; white reads on teal and ink.
namespace colors {
inline constexpr Color Paper = Color::Hex(0xFBF3E4);
inline constexpr Color Card = Color::White;
inline constexpr Color Ink = Color::Hex(0x3B2F4A);
/// Actions.
inline constexpr Color Teal = Color::Hex(0x0B7F75);
/// Hints.
inline constexpr Color Coral = Color::Hex(0xFF7A59);
/// Rewards.
inline constexpr Color Gold = Color::Hex(0xFFC145);

/// Text that matters less. Reads on paper, card and well.
inline constexpr Color SoftInk = Color::Hex(0x675B75);
/// What lies below the surface: a track, a slot, a button that is off.
inline constexpr Color Well = Color::Hex(0xEEE3D0);
/// Outlines and dividers.
inline constexpr Color Edge = Color::Hex(0xDFCFB4);
inline constexpr Color Shadow = Color::Hex(0x5B3F2E, 0.16F);
inline constexpr Color Dimmer = Color::Hex(0x2B1D3D, 0.78F);
}  // namespace colors

namespace fonts {
/// Titles and buttons.
inline constexpr std::string_view Display = "Comfortaa-Bold";
inline constexpr std::string_view Body = "Manrope-Medium";
inline constexpr std::string_view Small = "Manrope-Bold";
inline constexpr std::string_view Numbers = "Manrope-ExtraBold";
}  // namespace fonts

// In canvas units.
inline constexpr float LeastTapSize = 130;
inline constexpr float LeastTextSize = 34;
/// Between content and the edge of the screen or of a card.
inline constexpr float Margin = 48;
/// Between neighbours.
inline constexpr float Gap = 32;
inline constexpr float CardRadius = 48;
inline constexpr float LineWidth = 4;

/// The placement, with `usual` on each axis where it neither gives a size nor stretches.
inline Placement OrSized(Placement placement, Vec2 usual) {
    for (const int axis : {0, 1}) {
        const bool stretches = placement.anchor.min[axis] != placement.anchor.max[axis];
        if (!stretches && placement.size[axis] == 0) placement.size[axis] = usual[axis];
    }
    return placement;
}

}  // namespace quillon::theme
