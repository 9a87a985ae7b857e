#pragma once

#include "engine/ui/pointer/PointerRouter.h"
#include "tests/support/SceneTest.h"

namespace quillon {

/// A scene that gets pointer events. Each gesture runs the frames that see it.
class PointerTest : public SceneTest {
protected:
    void MoveTo(Vec2 position) {
        scene.GetInput().FeedPointerMove(position);
        Step();
    }

    void Press(Vec2 position) {
        scene.GetInput().FeedPointerMove(position);
        scene.GetInput().FeedPointerButton(true);
        Step();
    }

    void Release() {
        scene.GetInput().FeedPointerButton(false);
        Step();
    }

    void Tap(Vec2 position) {
        Press(position);
        Release();
    }

    PointerRouter router{loop, scene};
};

}  // namespace quillon
