#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/shell/HeadlessLoop.h"
#include "tests/support/TempDir.h"

namespace quillon {

/// Headless, with default settings and a fixed seed, at 09:00 UTC on 7 March 2026.
Engine::Options HeadlessOptions(const std::filesystem::path& dataFolder);

/// Where a test's screenshot goes, for a person to look at: screenshots/<name>.png in the build folder.
std::filesystem::path ScreenshotPath(const std::string& name);

/// The whole engine with its art, headless, on a data folder of its own. The test fails on any logged error that it
/// has not taken from `errors`. Link `test_engine`.
class EngineTest : public testing::Test {
protected:
    static constexpr Seconds Frame = HeadlessLoop::Frame;

    /// Quits before the fixture's members die.
    void TearDown() override;

    void Step(int frames = 1) { player.Step(frames); }
    void StepFor(Seconds time);

    /// Runs frames until the task ends, and gives its result. Throws after two minutes of game time.
    template <class T>
    T Await(const Task<T>& task) {
        for (int frame = 0; frame < 120 * 60 && !task.IsDone(); ++frame) Step();
        return task.Result();
    }

    /// A frame pressed and a frame released, at a point of the canvas or at a node's centre.
    void Tap(Vec2 point);
    void Tap(const Node& node) { Tap(node.WorldRect().Center()); }

    void Resize(Vec2Int windowPixels) { scene.SetViewport(Viewport(windowPixels)); }
    /// Draws to `ScreenshotPath(name)`, and answers the number of draw calls.
    int Screenshot(const std::string& name) { return player.Screenshot(ScreenshotPath(name)); }

    log::Capture errors;
    TempDir dataFolder;
    Engine engine{HeadlessOptions(dataFolder.Path())};
    HeadlessLoop player{engine};
    Container& container = engine.GetContainer();
    FrameLoop& loop = engine.GetLoop();
    Scene& scene = engine.GetScene();
    Node& root = scene.Root();
};

}  // namespace quillon
