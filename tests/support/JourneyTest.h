#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/driver/Driver.h"
#include "game/Navigation/src/Infrastructure/Routes/Route.h"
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

    /// Launches, and goes through start-up.
    void StartGame();
    /// Waits for the consent dialogue, which only a data folder without an answer shows.
    void AnswerConsent(bool accept = true);
    /// Accepts if the dialogue asks, and runs until the loading screen has gone.
    void FinishStartUp();

    void Step(int frames = 1) { driver->Step(frames); }
    void StepFor(Seconds time);
    /// Throws, naming what it waited for and the windows that are open, after two minutes of game time, and leaves
    /// a screenshot of that moment.
    void StepUntil(std::string_view what, const std::function<bool()>& condition);
    void StepUntilOpen(Route route);
    /// Collects in the lobby's popups that wait for the player, the calendar's gift, a new puzzle and a finished one,
    /// and answers whether it tapped.
    bool CollectLobbyGifts();
    /// Runs, collecting what the lobby gives, until `condition` has held for a second. The lobby's input comes
    /// and goes while it opens and plays its popups.
    void StepUntilLobbyTakes(std::string_view what, const std::function<bool()>& condition);
    /// From the start of its opening to the end of its closing.
    bool IsOpen(Route route);

    template <class T>
    T Await(const Task<T>& task) {
        StepUntil("a task", [&] { return task.IsDone(); });
        return task.Result();
    }

    /// Hold it no longer than this launch.
    template <class T>
    std::shared_ptr<T> Get() {
        return driver->GetContainer().Resolve<T>();
    }

    /// The lines of records/<service>.jsonl, from "call" on, after the frames that it takes to write them.
    std::vector<std::string> Recorded(const std::string& service);

    /// The topmost visible node of that name.
    std::optional<VisibleNode> Find(std::string_view name);
    /// Whether the topmost visible node of that name is a button that takes a tap.
    bool CanPress(std::string_view name);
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
