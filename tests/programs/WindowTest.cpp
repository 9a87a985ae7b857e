#include <csignal>
#include <fstream>

#include "engine/shell/WindowLoop.h"
#include "engine/storage/DataFolder.h"
#include "game/Theme/Theme.h"
#include "tests/programs/ProgramTest.h"

namespace quillon {
namespace {

using testing::HasSubstr;

/// On an X server of its own, whose screen is too low for the default window.
class WindowTest : public ProgramTest {
protected:
    void SetUp() override {
        const std::string display = server_.ReadLine();
        ASSERT_NE(display, "") << server_.Wait().errors;
        setenv("DISPLAY", (":" + display).c_str(), 1);
    }

    /// Runs xdotool's commands once the window shows, which they know as %1.
    static Process OnceShown(const std::string& commands) {
        return Process({"sh", "-c", "exec timeout 120 xdotool search --sync --onlyvisible --name Quillon " + commands});
    }

private:
    Process server_{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x856x24", "-nolisten", "tcp", "-noreset"}};
};

TEST_F(WindowTest, AThemeButtonIsClickedWithTheMouseAfterAResize) {
    Engine engine({.application = {.title = "Quillon"}, .dataFolder = home / "save"});
    Scene& scene = engine.GetScene();
    EXPECT_EQ(scene.GetViewport().WindowPixels(), Vec2Int(450, 800));

    bool clicked = false;
    const auto play =
        theme::TextButton(scene.Root(), {.size = {400, 160}, .anchor = Anchor::BottomRight}, {.label = "Play"});
    const auto click = play.button->OnClick.Subscribe([&] { clicked = true; });

    // A click on the button's new place would have missed it in the old one.
    std::optional<Process> mouse;
    const Process resize = OnceShown("windowsize %1 270 480");
    const auto script = engine.GetLoop().EveryFrame(FramePhase::Late, [&] {
        if (!mouse && scene.GetViewport().WindowPixels() == Vec2Int(270, 480)) {
            mouse.emplace(std::vector<std::string>{"xdotool", "search", "--name", "Quillon", "mousemove", "--window",
                                                   "%1", "220", "460", "click", "1"});
        }
        if (clicked || engine.GetLoop().Now(TimeMode::Unscaled) > 120s) engine.GetApplication().Quit();
    });

    WindowLoop loop(engine);
    loop.Run();
    EXPECT_TRUE(clicked);
    EXPECT_GT(loop.FramesDrawn(), 0);
}

TEST_F(WindowTest, ADragIsFollowedOutOfTheWindowAndEscapeIsTheBackKey) {
    Engine engine({.application = {.title = "Quillon"}, .dataFolder = home / "save"});
    const Input& input = engine.GetScene().GetInput();
    std::optional<Vec2> released;
    bool back = false;
    const auto watch = engine.GetLoop().EveryFrame(FramePhase::Update, [&] {
        if (input.Pointer().up) released = input.PointerPosition();
        back = back || input.GetKey(Key::Back).down;
        if ((released && back) || engine.GetLoop().Now(TimeMode::Unscaled) > 120s) engine.GetApplication().Quit();
    });

    const Process player = OnceShown(
        "windowfocus --sync %1 mousemove --window %1 100 400 mousedown 1 mousemove --window %1 675 400 mouseup 1 "
        "mousemove --window %1 100 400 key --window 0 Escape");
    WindowLoop(engine).Run();

    EXPECT_TRUE(back);
    ASSERT_TRUE(released);
    EXPECT_NEAR(released->x, 1620, 1);
}

TEST_F(WindowTest, TheGameQuitsInOrderOnASignal) {
    for (const int signal : {SIGTERM, SIGINT}) {
        Process game({Program("quillon")});
        EXPECT_THAT(OnceShown("getwindowgeometry").Wait().output, HasSubstr("450x800"));
        game.Signal(signal);
        const auto outcome = game.Wait();
        EXPECT_EQ(outcome.status, 0) << "signal " << signal << '\n' << outcome.errors;
        EXPECT_THAT(outcome.errors, testing::Not(HasSubstr("error: ")));
    }
}

TEST_F(WindowTest, ARefusalAtLaunchWaitsInABoxUntilItIsRead) {
    // A profile whose key is gone.
    std::filesystem::create_directories(home / "lost-id/device/userProfile");
    std::ofstream(home / "lost-id/device/userProfile/GenericData.enc") << "sealed";
    // In another locale the box's title is in the locale's encoding, which xdotool cannot read.
    const std::vector<std::string> launch{"env", "LC_ALL=C", Program("quillon"), "--data-dir", home / "lost-id"};
    const auto onceBoxed = [](const std::string& commands) {
        return Process(
                   {"sh", "-c", "exec timeout 60 xdotool search --sync --onlyvisible --name '^Quillon$' " + commands})
            .Wait();
    };

    Process game(launch);
    const auto box = onceBoxed("getwindowname %1 key --window %1 Return");
    EXPECT_EQ(box.status, 0) << "no box showed";
    EXPECT_EQ(box.output, "Quillon\n");
    const auto outcome = game.Wait();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, HasSubstr("lost-id/device-id is missing"));

    // Nor does the box keep Ctrl+C in a terminal from ending the game, the box's own process included.
    std::vector<std::string> inItsOwnGroup{"setsid"};
    inItsOwnGroup.insert(inItsOwnGroup.end(), launch.begin(), launch.end());
    Process stopped(inItsOwnGroup);
    ASSERT_EQ(onceBoxed("").status, 0);
    kill(-stopped.Id(), SIGINT);
    EXPECT_THROW(stopped.ReadLine(30s), std::runtime_error) << "the game went on";
    kill(-stopped.Id(), SIGKILL);
    EXPECT_EQ(stopped.Wait().status, -SIGINT);
}

TEST_F(WindowTest, ADriverThatShowsNothingShowsNoBox) {
    const DataFolder taken(home / "taken");
    for (const char* driver : {"offscreen", "dummy"}) {
        SCOPED_TRACE(driver);
        // SDL would otherwise fall back on a box of its own on the display. The group's end takes it too.
        const auto outcome = Process({"timeout", "-s", "KILL", "30", "env", std::string("SDL_VIDEODRIVER=") + driver,
                                      Program("quillon"), "--data-dir", taken.Root()})
                                 .Wait();
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.errors, HasSubstr("already running"));
    }
}

}  // namespace
}  // namespace quillon
