#pragma once

#include <utility>

#include "engine/core/geometry/Color.h"
#include "engine/scene/Node.h"

namespace quillon {

class DrawList;

/// A component that draws something in its node's rectangle, and that the pointer can hit.
class Graphic : public Component {
public:
    /// Multiplies whatever is drawn.
    Color GetColor() const { return color_; }
    void SetColor(Color color) { Change(color_, color); }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

    /// A target is hit anywhere in its rectangle, however transparent it is.
    bool IsRaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    /// Adds it to the list, which is in the node's local space. `color` is its own, faded by the groups above.
    virtual void Draw(DrawList& list, Color color) = 0;

protected:
    Graphic(Color color, bool raycastTarget) : color_(color), raycastTarget_(raycastTarget) {}

    /// Sets a field that the look depends on; true when that changed it.
    template <class T>
    bool Change(T& field, T value) {
        if (field == value) return false;
        field = std::move(value);
        if (IsRunning()) GetNode().MarkChanged();
        return true;
    }

private:
    Color color_;
    bool raycastTarget_;
};

}  // namespace quillon
