#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace quillon {

/// Anchors its node to the part of the screen that nothing covers, once.
class SafeZoneFitter final : public Component {
private:
    void Awake() override {
        const Rect safe = GetScene().SafeArea();
        const Vec2 screen = GetScene().ScreenSize();
        GetNode().SetAnchors(safe.min / screen, safe.max / screen);
    }
};

}  // namespace quillon
