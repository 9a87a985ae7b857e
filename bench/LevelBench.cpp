#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "bench/ResidentMemory.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "tests/support/board/BareBoard.h"
#include "tests/support/board/BoardPlayer.h"

namespace quillon {
namespace {

/// The whole game after its start-up, with the level of the most pieces at hand.
struct StartedGame : BenchGame {
    StartedGame() {
        StartUp([this] { Frame(); });
    }

    /// Logic and batching.
    void Frame() {
        if (const auto errors = driver.Step(1); !errors.empty()) throw std::runtime_error(errors.front());
        painter.Paint();
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) Frame();
    }

    /// With an empty board. The frames run back to back, so its waits take no time.
    void OpenLevel() {
        const std::string puzzleId = level.levelId.substr(0, level.levelId.rfind('_'));
        const Task<> opening = navigation.Navigate(
            NavigationRoutes::GameplayScene,
            {.parameters = {{NavigationParams::PuzzleId, puzzleId}, {NavigationParams::LevelId, level.levelId}}});
        while (!opening.IsDone()) Frame();
    }

    void CloseLevel() {
        navigation.TryToClose(NavigationRoutes::GameplayScene);
        Frames(30);
        game.Resolve<IUserProfile>()->SetGenericPuzzlesProgression({});
    }

    LevelData level = std::ranges::max(BuiltLevels(), {}, &LevelData::actions);
};

template <class Work>
double SecondsOf(Work work) {
    const SystemClock stopwatch;
    work();
    return stopwatch.Monotonic().count();
}

/// From the request for the route until it is open, its saves included. Budget: 30 ms.
void OpenLevel(benchmark::State& state) {
    StartedGame run;
    for ([[maybe_unused]] auto iteration : state) {
        state.SetIterationTime(SecondsOf([&] { run.OpenLevel(); }));
        run.CloseLevel();
    }
    state.SetLabel(run.level.levelId);
}
BENCHMARK(OpenLevel)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

/// The frame in which a piece is let go on its place, its save included, for every piece of the level. The slowest
/// also completes a colour or wins. Budget: 8 ms.
void PlacingFrame(benchmark::State& state) {
    StartedGame run;
    double lastFrame = 0;
    double slowest = 0;
    BoardPlayer hand(run.game, [&] { lastFrame = SecondsOf([&] { run.Frame(); }); });
    for (int placed = 0; [[maybe_unused]] auto iteration : state) {
        if (placed++ % run.level.actions == 0) {
            run.CloseLevel();
            run.OpenLevel();
            run.Frames(90);
        }
        hand.PlaceOne();
        state.SetIterationTime(lastFrame);
        slowest = std::max(slowest, lastFrame);
    }
    state.SetLabel(run.level.levelId);
    state.counters["slowest_ms"] = slowest * 1000;
}
BENCHMARK(PlacingFrame)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

/// The memory of the whole game after 10 levels opened, won and closed, and after 100: the shipped levels in turn.
/// Budget: flat.
void MemoryOverLevels(benchmark::State& state) {
    StartedGame run;
    const auto levels = BuiltLevels();
    BoardPlayer hand(run.game, [&] { run.Frame(); });
    double afterTen = 0;
    for (int played = 0; [[maybe_unused]] auto iteration : state) {
        run.level = levels[played % levels.size()];
        run.OpenLevel();
        run.Frames(90);
        hand.SolveLevel();
        run.Frames(120);
        run.CloseLevel();
        if (++played == 10) afterTen = ResidentMiB();
    }
    state.counters["after_10_mib"] = afterTen;
    state.counters["after_100_mib"] = ResidentMiB();
    state.counters["growth_mib"] = ResidentMiB() - afterTen;
}
BENCHMARK(MemoryOverLevels)->Iterations(100)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quillon
