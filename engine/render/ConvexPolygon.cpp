/*
 * Cuts a small convex polygon to an upright rectangle, one side at a time. Each corner carries its
 * pixel and its point in the polygon's own space, and both are interpolated together, so texture
 * coordinates still fit at a cut.
 */
#include "engine/render/ConvexPolygon.h"

namespace quillon {

ConvexPolygon::ConvexPolygon(std::span<const Vec2> outline, const Affine& toPixels) {
    for (const Vec2& point : outline) Append({toPixels * point, point});
}

void ConvexPolygon::Clip(const Rect& pixels) {
    if (pixels.Contains(Bounds())) return;
    for (const int axis : {0, 1}) {
        Cut(axis, pixels.min[axis], 1);
        Cut(axis, pixels.max[axis], -1);
    }
}

// Reads the first corner even when none are left, so ask only while Corners() is not empty.
Rect ConvexPolygon::Bounds() const {
    Rect bounds{corners_[0].pixel, corners_[0].pixel};
    for (const auto& [pixel, point] : Corners()) bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
    return bounds;
}

// A side of 1 keeps what is at or above the limit, and -1 what is at or below it.
void ConvexPolygon::Cut(int axis, float limit, float side) {
    const ConvexPolygon whole = *this;
    count_ = 0;
    for (std::size_t i = 0; i < whole.count_; ++i) {
        const Mesh::Corner& from = whole.corners_[i];
        const Mesh::Corner& to = whole.corners_[(i + 1) % whole.count_];
        const float fromInside = (from.pixel[axis] - limit) * side;
        const float toInside = (to.pixel[axis] - limit) * side;
        if (fromInside >= 0) Append(from);
        // Strictly less, so a corner exactly on the limit is not added twice. From 2 to 10 with
        // limit 4, the distances are -2 and 6, t is 0.25, and the new corner lies at 4.
        if (fromInside * toInside < 0) {
            const float t = fromInside / (fromInside - toInside);
            Append({glm::mix(from.pixel, to.pixel, t), glm::mix(from.point, to.point, t)});
        }
    }
}

void ConvexPolygon::Append(const Mesh::Corner& corner) {
    // Each cut adds one corner at most, but for rounding in a sliver, where one more is not missed.
    if (count_ < corners_.size()) corners_[count_++] = corner;
}

}  // namespace quillon
