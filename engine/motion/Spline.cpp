/*
 * Finds a place on a path by measuring the distances between its nodes on every call, so nothing
 * needs refreshing when they move. Locate turns a fraction into a stretch and a place along it,
 * from which the position and the rotation are worked out.
 */
#include "engine/motion/Spline.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/trigonometric.hpp>

namespace quillon {

Spline::Spline(Options options) : options_(std::move(options)) {
    if (options_.points.size() < 2) throw std::invalid_argument("A spline needs at least two points");
}

// Indices beyond the ends give the end point, so a curve's first and last points serve as their
// own missing neighbours.
const Node& Spline::Point(int index) const {
    return *options_.points[std::clamp(index, 0, static_cast<int>(options_.points.size()) - 1)];
}

Spline::Place Spline::Locate(float fraction) const {
    const int last = static_cast<int>(options_.points.size()) - 2;
    if (fraction >= 1) return {last, 1};
    const auto length = [this](int index) {
        return glm::distance(Point(index).WorldPosition(), Point(index + 1).WorldPosition());
    };

    float left = 0;
    for (int index = 0; index <= last; ++index) left += length(index) * std::max(fraction, 0.0F);
    int index = 0;
    // For stretches of 3 and 7, a fraction of 0.5 leaves 5 to go: past the first, then 2/7 along
    // the second. Stopping at the last keeps rounding from running off the end.
    for (; index < last && left >= length(index); ++index) left -= length(index);
    return {index, length(index) > 0 ? left / length(index) : 0};
}

Vec2 Spline::PointAt(float fraction) const {
    const auto [index, t] = Locate(fraction);
    const Vec2 from = Point(index).WorldPosition();
    const Vec2 to = Point(index + 1).WorldPosition();
    if (options_.linear) return glm::mix(from, to, t);

    // A cubic that passes each point parallel to the line between its neighbours.
    const auto handle = [&](int at) {
        const Vec2 across = Point(at + 1).WorldPosition() - Point(at - 1).WorldPosition();
        // Neighbours in the same place give no direction to normalise, so the handle is zero.
        return across == Vec2() ? across : glm::normalize(across) * glm::distance(from, to) / 3.0F;
    };
    const float s = 1 - t;
    return s * s * s * from + 3 * s * s * t * (from + handle(index)) + 3 * s * t * t * (to - handle(index + 1)) +
           t * t * t * to;
}

float Spline::HeadingAt(float fraction) const {
    constexpr float Reach = 0.005F;
    // Near an end one of the two places is held at the end, which shortens the span but keeps the
    // direction.
    const Vec2 way = PointAt(fraction + Reach) - PointAt(fraction - Reach);
    return glm::degrees(std::atan2(way.y, way.x));
}

float Spline::RotationAt(float fraction) const {
    const auto [index, along] = Locate(fraction);
    // Blends plain numbers: from 350 to 10 degrees it turns back through 180.
    return std::lerp(Point(index).Rotation(), Point(index + 1).Rotation(), along);
}

}  // namespace quillon
