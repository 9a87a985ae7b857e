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

double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

/// The whole game after its start-up, with the level of the most pieces at hand.
struct StartedGame : BenchGame {
    StartedGame() {
        StartUp([this] { Frame(); });
    }

    /// Logic and batching, and apart from them the wait for the files that the frame wrote, which the window's loop
    /// leaves to the writer's thread while it goes on.
    struct Timing {
        double frame = 0;
        double writes = 0;
    };

    Timing Frame() {
        const Seconds started = clock.Monotonic();
        if (const auto errors = driver.Step(1); !errors.empty()) throw std::runtime_error(errors.front());
        const Seconds stepped = clock.Monotonic();
        painter.Paint();
        return {.frame = (frameEnded - started + clock.Monotonic() - stepped).count(),
                .writes = (stepped - frameEnded).count()};
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) Frame();
    }

    /// With an empty board. The frames run back to back, so its waits take no time.
    Timing OpenLevel() {
        const std::string puzzleId = level.levelId.substr(0, level.levelId.rfind('_'));
        Timing total;
        const Task<> opening = navigation.Navigate(
            NavigationRoutes::GameplayScene,
            {.parameters = {{NavigationParams::PuzzleId, puzzleId}, {NavigationParams::LevelId, level.levelId}}});
        while (!opening.IsDone()) {
            const Timing frame = Frame();
            total.frame += frame.frame;
            total.writes += frame.writes;
        }
        return total;
    }

    void CloseLevel() {
        navigation.TryToClose(NavigationRoutes::GameplayScene);
        Frames(30);
        game.Resolve<IUserProfile>()->SetGenericPuzzlesProgression({});
    }

    LevelData level = std::ranges::max(BuiltLevels(), {}, &LevelData::actions);
    const SystemClock clock;
    /// After the last phase and what it deferred.
    Seconds frameEnded{};
    Subscription frameEnd = FrameLoop::Current().EveryFrame(
        FramePhase::Cleanup, [this] { FrameLoop::Current().Defer([this] { frameEnded = clock.Monotonic(); }); });
};

/// From the request for the route until it is open: the work of its frames, and apart from it the wait for its
/// saves. Budget: 30 ms.
void OpenLevel(benchmark::State& state) {
    StartedGame run;
    std::vector<double> writes;
    for ([[maybe_unused]] auto iteration : state) {
        const auto timing = run.OpenLevel();
        state.SetIterationTime(timing.frame);
        writes.push_back(timing.writes);
        run.CloseLevel();
    }
    state.SetLabel(run.level.levelId);
    state.counters["writes_ms"] = Median(writes) * 1000;
}
BENCHMARK(OpenLevel)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

/// The frame in which a piece is let go on its place, for every piece of the level; apart from it, the wait for its
/// save, which the window's loop does not make. The slowest also completes a colour or wins. Budget: 8 ms.
void PlacingFrame(benchmark::State& state) {
    StartedGame run;
    StartedGame::Timing last;
    double slowest = 0;
    std::vector<double> writes;
    BoardPlayer hand(run.game, [&] { last = run.Frame(); });
    for (int placed = 0; [[maybe_unused]] auto iteration : state) {
        if (placed++ % run.level.actions == 0) {
            run.CloseLevel();
            run.OpenLevel();
            run.Frames(90);
        }
        hand.PlaceOne();
        state.SetIterationTime(last.frame);
        slowest = std::max(slowest, last.frame);
        writes.push_back(last.writes);
    }
    state.SetLabel(run.level.levelId);
    state.counters["slowest_ms"] = slowest * 1000;
    state.counters["save_ms"] = Median(writes) * 1000;
    state.counters["slowest_save_ms"] = std::ranges::max(writes) * 1000;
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
