#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace quillon {

class SpriteMask;

/// What the canvases, groups and masks above a node add up to. Rectangles are in world space.
struct DrawScope {
    /// Of the canvas that decides it; higher is drawn later.
    int sortOrder = 0;
    bool insideCanvas = false;
    float alpha = 1;
    /// No group above has stopped blocking raycasts.
    bool blocksRaycasts = true;
    /// The nearest raycaster above is on, or there is none.
    bool raycasterIsOn = true;
    /// The canvas's rectangle, or the window's.
    Rect bounds;
    /// What the masks leave, the rectangles of sprite masks included.
    Rect masked{Vec2(-1e9F), Vec2(1e9F)};
    /// Outermost first.
    std::vector<const SpriteMask*> stencils;

    Rect Clip() const { return bounds.Intersection(masked); }
    /// Whether the pointer reaches a graphic of this scope at a point of the canvas.
    bool TakesInputAt(Vec2 point) const { return blocksRaycasts && raycasterIsOn && Clip().Contains(point); }
};

/// A component that changes how a subtree is drawn or hit.
class DrawModifier : public Component {
public:
    /// Masks hold for the children; all others for the node's own graphics too.
    virtual bool IsMask() const { return false; }
    /// Called whether it is enabled or not.
    virtual void Modify(DrawScope& scope) const = 0;
};

}  // namespace quillon
