#include "engine/shell/WindowLoop.h"

#include <algorithm>

#include <malloc.h>

#include "engine/core/Log.h"
#include "engine/shell/Desktop.h"
#include "engine/shell/sdl/Window.h"
#include "engine/tasks/Workers.h"

namespace quillon {
namespace {

/// Long enough for the pauses within an animation, and for work that takes a few frames to show.
constexpr Seconds StillAfter = 0.4s;
constexpr Seconds StillFrame = 50ms;

}  // namespace

WindowLoop::WindowLoop(Engine& engine)
    : engine_(engine),
      application_(engine.GetApplication()),
      scene_(engine.GetScene()),
      window_(engine.GetWindow()),
      painter_(scene_) {
    ListenToInput();
    ListenToWindow();
    subscriptions_ += application_.OnOpenUrl.Subscribe(OpenOnDesktop);
}

void WindowLoop::ListenToInput() {
    Input* input = &scene_.GetInput();
    subscriptions_ += window_.OnPointerMove.Subscribe(
        [this, input](Vec2 pixel) { input->FeedPointerMove(scene_.GetViewport().ToCanvas(pixel)); });
    subscriptions_ += window_.OnPointerButton.Subscribe(input, &Input::FeedPointerButton);
    subscriptions_ += window_.OnWheel.Subscribe(input, &Input::FeedWheel);
    subscriptions_ += window_.OnKey.Subscribe(input, &Input::FeedKey);
}

void WindowLoop::ListenToWindow() {
    subscriptions_ += window_.OnFocus.Subscribe(&engine_, &Engine::SetFocused);
    subscriptions_ += window_.OnMinimized.Subscribe(&application_, &Application::SetPaused);
    subscriptions_ += window_.OnResized.Subscribe([this] { scene_.SetViewport(Viewport(window_.PixelSize())); });
    subscriptions_ += window_.OnExposed.Subscribe(&scene_, &Scene::MarkChanged);
    subscriptions_ += window_.OnCloseRequested.Subscribe(&application_, &Application::Quit);
}

void WindowLoop::Run() {
    frameStart_ = clock_.Monotonic();
    while (!application_.IsQuitting()) {
        RunFrame();
        WaitForNextFrame();
    }
}

void WindowLoop::RunFrame() {
    const Seconds previousStart = std::exchange(frameStart_, clock_.Monotonic());
    FrameLoop& loop = engine_.GetLoop();
    loop.RunFrame(frameStart_ - previousStart);
    window_.SetScreenSleepAllowed(application_.IsScreenSleepAllowed());

    const bool draws = !application_.IsPaused() && painter_.NeedsPainting();
    if (draws) {
        renderer_.Draw(painter_.Paint());
        window_.Present();
        // Marks the end of the launch for whoever times it.
        if (++framesDrawn_ == 1) log::Info("First frame drawn");
    }
    if (draws || scene_.GetInput().IsBusy() || loop.GetWorkers().IsBusy()) {
        lastActivity_ = frameStart_;
        memoryReturned_ = false;
    } else if (!memoryReturned_ && frameStart_ - lastActivity_ > StillAfter) {
        // What a burst of work, such as opening a screen, freed would otherwise stay with the process. Returning it
        // walks the heap for a millisecond or two, which a still screen can spare.
        malloc_trim(0);
        memoryReturned_ = true;
    }
}

void WindowLoop::WaitForNextFrame() {
    // Counted from when the last frame was due, so that waking a little late does not lower the rate.
    const Seconds period = 1.0s / application_.TargetFrameRate();
    frameDue_ = (frameStart_ - frameDue_ < period ? frameDue_ : frameStart_) + period;

    const auto timeLeft = [this] {
        const bool still = frameStart_ - lastActivity_ > StillAfter;
        return (still ? std::max(frameDue_, frameStart_ + StillFrame) : frameDue_) - clock_.Monotonic();
    };
    do {
        if (window_.WaitForEvents(timeLeft())) lastActivity_ = frameStart_;
    } while (timeLeft() > Seconds::zero() && !application_.IsQuitting());
}

}  // namespace quillon
