#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace quillon {

/// x runs to the right and y upward, everywhere but in the window's own pixels.
using Vec2 = glm::vec2;
using Vec2Int = glm::ivec2;

/// Distances from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Symmetric(float x, float y) { return {x, y, x, y}; }

    Vec2 Total() const { return {left + right, bottom + top}; }
    bool operator==(const Insets&) const = default;
};

/// An upright rectangle, from its bottom left corner to its top right one.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) / 2.0F; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    /// The point at a fraction of the width and the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

    /// Edges count as inside.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Contains(const Rect& inner) const { return Contains(inner.min) && Contains(inner.max); }

    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Inset(Insets by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }

    bool operator==(const Rect&) const = default;
};

/// A mapping between two spaces: where the axes and the origin of one lie in the other.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator*(Vec2 point) const { return origin + x * point.x + y * point.y; }
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
    }

    /// False when a scale of zero has flattened the space.
    bool IsInvertible() const { return x.x * y.y != x.y * y.x; }

    /// A flattened space maps everything to its origin.
    Affine Inverse() const;

    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
};

}  // namespace quillon
