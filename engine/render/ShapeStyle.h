#pragma once

#include <optional>

#include "engine/core/geometry/Color.h"

namespace quillon {

/// The radius of each corner, in units. One number serves for all four; none grows past half the shorter side.
struct Corners {
    /// Makes a circle or a capsule of any rectangle.
    static constexpr float Round = 1e6F;

    constexpr Corners(float all = 0) : Corners(all, all, all, all) {}
    /// Clockwise from the top left.
    constexpr Corners(float first, float second, float third, float fourth)
        : topLeft(first), topRight(second), bottomRight(third), bottomLeft(fourth) {}

    bool operator==(const Corners&) const = default;

    float topLeft, topRight, bottomRight, bottomLeft;
};

/// The look of a rounded rectangle.
struct ShapeStyle {
    Corners radius;
    Color fill = Color::White;
    /// Makes the fill a gradient, from `fill` at the top to this at the bottom.
    std::optional<Color> bottomFill;
    /// The border lies inside the rectangle, in place of the fill.
    float borderWidth = 0;
    Color borderColor = Color::Black;
    /// The edge fades from this far inside the rectangle to as far outside it: a shadow or a glow.
    float softness = 0;
};

}  // namespace quillon
