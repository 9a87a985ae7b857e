/*
 * Times launches of the game, from before its driver is built until navigation reaches the route
 * after start-up. Both benchmarks share one helper, which steps frames and reports the elapsed
 * time by hand. They differ in the data folder alone: a new one for each launch, or one that all
 * launches share.
 */
#include <benchmark/benchmark.h>

#include "app/driver/Driver.h"
#include "engine/storage/IPreferences.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "services/consent/LocalConsentPlatform.h"
#include "tests/support/TempDir.h"
#include "tests/support/fakes/StandInRoute.h"

namespace quillon {
namespace {

/// Launches the game, and runs frames back to back until start-up hands over, so that its waits take no time.
void RunUntilHandOver(benchmark::State& state, const std::filesystem::path& dataFolder) {
    constexpr Route Next = NavigationRoutes::TutorialGameplay;
    const SystemClock stopwatch;
    Driver driver({.application = Game::Identity(),
                   .dataFolder = dataFolder,
                   .headless = Engine::Headless{.now = stopwatch.UtcNow()}},
                  [Next](Container& container) {
                      BindStandInRoute(container, Next);
                      // Nobody is there to answer, so a declined consent is stored before the
                      // first frame.
                      container.Resolve<IPreferences>()->SetString(LocalConsentPlatform::AnswerKey,
                                                                   LocalConsentPlatform::Declined);
                  });
    const auto navigation = driver.GetContainer().Resolve<INavigation>().get();
    int frames = 0;
    for (; navigation->GetCurrentWindow() != Next; ++frames) {
        // More than 3600 frames, or an error in one of them, gives up before a time is set, so a
        // start-up that hangs cannot loop for ever.
        if (!driver.Step(1).empty() || frames > 3600) return state.SkipWithError("Start-up failed");
    }
    state.SetIterationTime(stopwatch.Monotonic().count());
    state.counters["frames"] = frames;
}

/// With a new account, and everything to download.
void FirstStartUp(benchmark::State& state) {
    // The temporary folder lives until the call returns, so no launch sees another's files.
    for ([[maybe_unused]] auto iteration : state) RunUntilHandOver(state, TempDir().Path());
}
BENCHMARK(FirstStartUp)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void LaterStartUp(benchmark::State& state) {
    const TempDir dataFolder;
    RunUntilHandOver(state, dataFolder.Path());
    for ([[maybe_unused]] auto iteration : state) RunUntilHandOver(state, dataFolder.Path());
}
BENCHMARK(LaterStartUp)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillon
