#pragma once

#include "engine/scene/Scene.h"
#include "tests/support/LoopTest.h"

namespace quillon {

/// A scene of 1080 x 1920 units, with no art and no window.
class SceneTest : public LoopTest {
protected:
    Scene scene{loop};
    Node& root = scene.Root();
};

}  // namespace quillon
