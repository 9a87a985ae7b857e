/*
 * Runs an engine without a window: it advances the virtual clock, runs frames, and feeds input as
 * a player would. Fed input takes effect in the frames that `Step` runs afterwards. Pictures are
 * drawn off screen, on request only.
 */
#include "engine/shell/HeadlessLoop.h"

#include <fstream>
#include <system_error>

#include "engine/render/IImageCodec.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/gl/Renderer.h"
#include "engine/ui/graphics/Painter.h"

namespace quillon {

// The order of the members matters: the graphics context is made first and destroyed last, so the
// renderer lives wholly within it.
struct HeadlessLoop::Camera {
    explicit Camera(Scene& scene) : painter(scene) {}

    OffscreenContext context;
    Renderer renderer;
    Painter painter;
};

// Only a headless engine binds `VirtualClock`, so the engine must have been made with headless
// options.
HeadlessLoop::HeadlessLoop(Engine& engine)
    : engine_(engine), input_(engine.GetScene().GetInput()), clock_(engine.GetContainer().Resolve<VirtualClock>()) {}

HeadlessLoop::~HeadlessLoop() = default;

void HeadlessLoop::Step(int frames) {
    for (int frame = 0; frame < frames && !engine_.GetApplication().IsQuitting(); ++frame) {
        clock_->Advance(Frame);
        engine_.GetLoop().RunFrame(Frame);
        for (auto& [key, left] : framesToHold_) {
            // Counted after the frame, so `HoldKey(key, 2)` is held for two frames and its release
            // is fed for the third.
            if (left == 1) input_.FeedKey(key, false);
            if (left > 0) --left;
        }
    }
}

void HeadlessLoop::Press(Vec2 pixel) {
    Move(pixel);
    input_.FeedPointerButton(true);
}

void HeadlessLoop::Move(Vec2 pixel) {
    input_.FeedPointerMove(engine_.GetScene().GetViewport().ToCanvas(pixel));
}

void HeadlessLoop::Release() {
    input_.FeedPointerButton(false);
}

void HeadlessLoop::HoldKey(Key key, int frames) {
    // Zero frames or fewer release the key at once, and `Step` then leaves it alone.
    input_.FeedKey(key, frames > 0);
    framesToHold_[key] = frames;
}

void HeadlessLoop::SetFocus(bool focused) {
    // Resuming comes before the focus returns, and pausing after it is lost, so the two changes
    // nest.
    if (focused) engine_.GetApplication().SetPaused(false);
    engine_.SetFocused(focused);
    if (!focused) engine_.GetApplication().SetPaused(true);
}

Bitmap HeadlessLoop::Capture() {
    // Made at the first picture, so runs that take none need no graphics context.
    if (!camera_) camera_ = std::make_unique<Camera>(engine_.GetScene());
    return camera_->renderer.Capture(camera_->painter.Paint());
}

int HeadlessLoop::Screenshot(const std::filesystem::path& file) {
    const std::string png = engine_.GetContainer().Resolve<IImageCodec>()->EncodePng(Capture());
    std::ofstream stream(file, std::ios::binary);
    // Flushing brings a failed write to light here, while it can still be thrown.
    if (!(stream << png << std::flush)) {
        throw std::system_error(errno, std::generic_category(), "Cannot write " + file.string());
    }
    return camera_->renderer.DrawCalls();
}

}  // namespace quillon
