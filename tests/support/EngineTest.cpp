/*
 * Builds the fixed options of a headless engine, and lets a test step frames, tap the canvas and
 * check at its end that no error is left.
 */
#include "tests/support/EngineTest.h"

#include <cmath>

#include "engine/storage/UserFolders.h"

namespace quillon {

Engine::Options HeadlessOptions(const std::filesystem::path& dataFolder) {
    return {.application = {.identifier = "quillon", .version = "1.0.0"},
            .dataFolder = dataFolder,
            .headless = Engine::Headless{.seed = 1, .now = std::chrono::sys_days(2026y / 3 / 7) + 9h}};
}

std::filesystem::path ScreenshotPath(const std::string& name) {
    const auto folder = ShareFolder().parent_path().parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return folder / (name + ".png");
}

void EngineTest::TearDown() {
    // Quitting comes first, so that errors logged while the engine shuts down are checked too.
    engine.Quit();
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

void EngineTest::StepFor(Seconds time) {
    // Rounds, as a cast alone would lose a frame when the division lands just under a whole
    // number.
    Step(static_cast<int>(std::lround(time / Frame)));
}

void EngineTest::Tap(Vec2 point) {
    player.Press(scene.GetViewport().ToWindow(point));
    Step();
    player.Release();
    Step();
}

}  // namespace quillon
