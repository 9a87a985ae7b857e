/*
 * Builds, inverts and applies affine mappings, whose columns are the images of the two axes.
 */
#include "engine/core/geometry/Geometry.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace quillon {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    // Without a turn the zeros are exact and no trigonometry is needed.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(glm::radians(degrees));
    const float sin = std::sin(glm::radians(degrees));
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Affine Affine::Inverse() const {
    if (!IsInvertible()) return {{}, {}, {}};
    const float determinant = x.x * y.y - x.y * y.x;
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {}};
    // The origin of `inverse` is still zero here, so the product only undoes the turn and the
    // scale.
    inverse.origin = -(inverse * origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 corner = *this * rect.min;
    const Vec2 across = x * rect.Width();
    const Vec2 up = y * rect.Height();
    // A turned or mirrored side can point left or down; its negative parts move the lower corner,
    // its positive ones the upper.
    return {corner + glm::min(across, 0.0F) + glm::min(up, 0.0F), corner + glm::max(across, 0.0F) + glm::max(up, 0.0F)};
}

}  // namespace quillon
