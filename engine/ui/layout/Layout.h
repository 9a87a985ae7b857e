#pragma once

#include "engine/scene/Node.h"

namespace quillon {

/// Widths are settled before heights, since the height of a wrapped text depends on its width.
enum class Axis { Horizontal, Vertical };

inline float Along(Axis axis, Vec2 vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

inline Vec2 WithAlong(Axis axis, Vec2 vector, float value) {
    return axis == Axis::Horizontal ? Vec2(value, vector.y) : Vec2(vector.x, value);
}

/// The room that something asks for along one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    /// Its weight when spare room is shared out.
    float flexible = 0;
};

/// A component whose content has a natural size. It calls `InvalidateLayout` when that changes.
class ILayoutContent {
public:
    virtual ~ILayoutContent() = default;
    virtual LayoutSize Measure(Axis axis) const = 0;
};

/// What the node's content asks for, as amended by its `LayoutElement`. A node that asks for nothing keeps its
/// present size, unless it is flexible; `stretched` makes it so.
LayoutSize MeasureNode(const Node& node, Axis axis, bool stretched = false);

/// What the node asks for has changed: the layouts that depend on it run before the next frame is drawn.
void InvalidateLayout(const Node& node);

/// Runs every layout at and below the node now, and those around it that it depends on. Works on a hidden node too.
void RebuildLayout(Node& node);

}  // namespace quillon
