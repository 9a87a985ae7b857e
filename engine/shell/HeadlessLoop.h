#pragma once

#include <filesystem>
#include <map>

#include "engine/core/Clock.h"
#include "engine/render/Bitmap.h"
#include "engine/shell/Engine.h"

namespace quillon {

/// Runs a headless engine frame by frame, and stands in for the player. Positions are window pixels from the top
/// left. What is done to the pointer and the keys is seen by the next frame.
class HeadlessLoop {
public:
    static constexpr Seconds Frame{1.0 / 60};

    explicit HeadlessLoop(Engine& engine);
    ~HeadlessLoop();

    /// Stops early when the application is asked to quit.
    void Step(int frames = 1);

    void Press(Vec2 pixel);
    void Move(Vec2 pixel);
    void Release();
    void HoldKey(Key key, int frames = 1);

    /// Takes the focus and pauses, or resumes and gives it back.
    void SetFocus(bool focused);

    VirtualClock& Clock() const { return *clock_; }

    /// Draws the scene. GL starts with the first picture.
    Bitmap Capture();
    /// Draws the scene into a PNG file, and answers the number of draw calls.
    int Screenshot(const std::filesystem::path& file);

private:
    struct Camera;

    Engine& engine_;
    Input& input_;
    std::shared_ptr<VirtualClock> clock_;
    std::map<Key, int> framesToHold_;
    std::unique_ptr<Camera> camera_;
};

}  // namespace quillon
