#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace quillon {

class Button;

/// Turns a scene's polled pointer into events for its handlers, in the input phase of each frame.
class PointerRouter {
public:
    /// How far a press moves, in canvas units, before it is a drag.
    static constexpr float DragThreshold = 20;

    PointerRouter(FrameLoop& loop, Scene& scene);
    PointerRouter(const PointerRouter&) = delete;
    PointerRouter& operator=(const PointerRouter&) = delete;

    /// Whether a tap at the button's centre would click it.
    static bool WouldPress(const Button& button);

private:
    using Handlers = std::vector<Handle<Component>>;

    void Route();
    void Press();
    void Move();
    void Release();

    Scene& scene_;
    PointerEvent event_;
    Handlers pressed_;
    Handlers dragged_;
    bool dragging_ = false;
    Subscription routing_;
};

}  // namespace quillon
