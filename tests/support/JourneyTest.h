#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/driver/Driver.h"
#include "tests/support/TempDir.h"

namespace quillon {

/// The whole game, played through the driver. The test fails on any logged error that it has not taken from
/// `errors`. A node is named by the end of its path, "Card/Play". Link `test_journey`.
class JourneyTest : public testing::Test {
protected:
    JourneyTest();
    void TearDown() override;

    /// Starts the game with `options` and `extraBindings`, after quitting one that runs.
    void Launch();
    /// The next launch finds the same data folder, goes on from the same time, and has another seed.
    void Quit();

    void Step(int frames = 1) { driver->Step(frames); }
    void StepFor(Seconds time);
    /// Throws, naming what it waited for, after two minutes of game time.
    void StepUntil(std::string_view what, const std::function<bool()>& condition);

    /// The topmost visible node of that name.
    std::optional<VisibleNode> Find(std::string_view name);
    bool ShowsText(std::string_view text);

    /// A frame pressed and a frame released.
    void Tap(Vec2 pixel);
    /// Waits until the node shows and, if it is a button, can be pressed.
    void Tap(std::string_view name);

    /// Draws to `ScreenshotPath(name)`, and answers the number of draw calls.
    int Screenshot(const std::string& name);

    log::Capture errors;
    TempDir dataFolder;
    Engine::Options options;
    Game::ExtraBindings extraBindings;
    std::optional<Driver> driver;
};

}  // namespace quillon
