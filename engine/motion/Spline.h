#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace quillon {

/// A smooth path through nodes. It follows them as they move.
class Spline final : public Component {
public:
    struct Options {
        /// At least two.
        std::vector<Handle<Node>> points;
        /// Straight from each point to the next.
        bool linear = false;
    };

    explicit Spline(Options options);
    Options CurrentOptions() const { return options_; }

    void SetLinear(bool linear) { options_.linear = linear; }

    /// In the world, at a fraction of the way. Each stretch takes a share by the distance between its ends.
    Vec2 PointAt(float fraction) const;
    /// The way the path runs there, in degrees counter-clockwise from the right.
    float HeadingAt(float fraction) const;
    /// The rotation of the points' own nodes, blended between them.
    float RotationAt(float fraction) const;

private:
    /// A place between the point of that index and the next.
    struct Place {
        int index = 0;
        float along = 0;
    };

    Place Locate(float fraction) const;
    const Node& Point(int index) const;

    Options options_;
};

}  // namespace quillon
