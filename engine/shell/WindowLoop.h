#pragma once

#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/render/gl/Renderer.h"
#include "engine/shell/Engine.h"
#include "engine/ui/graphics/Painter.h"

namespace quillon {

/// Runs an engine in its window, in real time. A frame in which nothing changed is not drawn, and once all has
/// been still for a moment the frames come less often, until the next input or change, and the memory freed
/// meanwhile goes back to the system.
class WindowLoop {
public:
    explicit WindowLoop(Engine& engine);

    /// Returns when the application is asked to quit.
    void Run();

    std::int64_t FramesDrawn() const { return framesDrawn_; }

private:
    void ListenToInput();
    void ListenToWindow();
    void RunFrame();
    void WaitForNextFrame();

    Engine& engine_;
    Application& application_;
    Scene& scene_;
    Window& window_;
    Painter painter_;
    Renderer renderer_;
    SystemClock clock_;
    Seconds frameStart_{}, frameDue_{}, lastActivity_{};
    std::int64_t framesDrawn_ = 0;
    bool memoryReturned_ = false;
    Subscriptions subscriptions_;
};

}  // namespace quillon
