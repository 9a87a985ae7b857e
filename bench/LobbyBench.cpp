#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/BenchGame.h"
#include "engine/assets/IDownloadableContent.h"
#include "game/DailyReward/src/Infrastructure/DailyPopUpData.h"
#include "game/DailyReward/src/Infrastructure/IDailyModel.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {
namespace {

constexpr int PuzzleCount = 500;

/// The lobby of a player who has been given 500 puzzles, open and at rest.
struct CrowdedLobby : BenchGame {
    CrowdedLobby() {
        StartUp([this] { driver.Step(1); });
        AddPuzzles();
        const Task<> opening = navigation.Navigate(NavigationRoutes::LobbyScene);
        while (!opening.IsDone()) Frame();
        Frames(600);
    }

    /// Copies of the first puzzle, which share its pictures, all of them the player's.
    void AddPuzzles() const {
        auto& collection = *game.Resolve<PuzzleCollection>();
        const auto model = collection.Items.front();
        const auto profile = game.Resolve<IUserProfile>();
        GenericData data = profile->GetGenericData();
        data.isTutorialCompleted = true;
        for (int index = 0; index < PuzzleCount; ++index) {
            const auto row = std::make_shared<PuzzleLevel>();
            row->FillFrom(static_cast<const PuzzleRow&>(*model));
            row->id = fmt::format("{}_{}", model->id, index);
            row->LoadFrom(game.Resolve<IDownloadableContent>());
            collection.Puzzles[row->id] = collection.Items.emplace_back(row);
            data.dailyRewardProgression.CommonCollectedPuzzles.push_back(row->id);
        }
        profile->SetGenericData(data);
    }

    /// Logic and batching, of a frame that has something to draw.
    void Frame() {
        if (const auto errors = driver.Step(1); !errors.empty()) throw std::runtime_error(errors.front());
        if (painter.NeedsPainting()) {
            painter.Paint();
            ++framesPainted;
        }
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) Frame();
    }

    int framesPainted = 0;
};

double SecondsOf(const std::function<void()>& work) {
    const SystemClock stopwatch;
    work();
    return stopwatch.Monotonic().count();
}

/// Each frame of drags to and fro across the carousel, in window pixels of the default 540 x 960. Budget: 2 ms.
void CarouselDragFrame(benchmark::State& state) {
    CrowdedLobby lobby;
    const int paintedBefore = lobby.framesPainted;
    constexpr int FramesADrag = 24;
    double slowest = 0;
    int slowestFrame = 0;
    for (int frame = 0; [[maybe_unused]] auto iteration : state) {
        const int step = frame % (FramesADrag + 6);
        const bool leftwards = frame / (FramesADrag + 6) % 2 == 0;
        const float along = static_cast<float>(step) / FramesADrag;
        const float x = leftwards ? 440 - 320 * along : 120 + 320 * along;
        if (step == 0) lobby.driver.Press({x, 470});
        if (step > 0 && step <= FramesADrag) lobby.driver.Move({x, 470});
        if (step == FramesADrag + 1) lobby.driver.Release();
        const double time = SecondsOf([&] { lobby.Frame(); });
        state.SetIterationTime(time);
        if (time > slowest) {
            slowest = time;
            slowestFrame = frame;
        }
        ++frame;
    }
    state.counters["slowest_ms"] = slowest * 1000;
    state.counters["slowest_frame"] = slowestFrame;
    state.counters["puzzles"] =
        lobby.game.Resolve<Container>("Lobby")->Resolve<LobbyLevelsModel>()->TotalPuzzlesUnlocked();
    state.counters["frames_drawn"] = lobby.framesPainted - paintedBefore;
}
BENCHMARK(CarouselDragFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

/// A minute of a lobby that nobody touches: its share of a core at 60 frames a second, and the frames it draws.
/// Budget: under 1 % and none.
void StillLobby(benchmark::State& state) {
    CrowdedLobby lobby;
    const int paintedBefore = lobby.framesPainted;
    double total = 0;
    int frames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double time = SecondsOf([&] { lobby.Frame(); });
        state.SetIterationTime(time);
        total += time;
        ++frames;
    }
    state.counters["percent_of_core"] = 100 * total / (frames / 60.0);
    state.counters["frames_drawn"] = lobby.framesPainted - paintedBefore;
}
BENCHMARK(StillLobby)->UseManualTime()->Iterations(3600)->Unit(benchmark::kMicrosecond);

/// A minute of frames, with the next day's countdown running: on the lobby's calendar button, or in the calendar
/// itself, whose selected day also takes a breath of 1.2 s every 3 s. The frames drawn a second, and the share of a
/// core. Budget: one frame a second, under 1 %.
void StillCountdown(benchmark::State& state) {
    CrowdedLobby lobby;
    const auto daily = lobby.game.Resolve<IDailyModel>();
    daily->SetNextDay();
    const auto windows = lobby.navigation.OpenWindows();
    const bool open = std::ranges::find(windows, NavigationRoutes::DailyRewardPopup) != windows.end();
    if (state.range(0) == 1 && !open) {
        lobby.navigation
            .NavigateAndWaitForClose(
                NavigationRoutes::DailyRewardPopup,
                {.parameters = {{NavigationParams::DailyPopUpData, DailyPopUpData{.Days = daily->Days()}}},
                 .popupLayer = PopupLayer::Top})
            .Detach();
    } else if (state.range(0) == 0 && open) {
        lobby.navigation.TryToClose(NavigationRoutes::DailyRewardPopup);
    }
    lobby.Frames(600);
    const int paintedBefore = lobby.framesPainted;
    double total = 0;
    int frames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double time = SecondsOf([&] { lobby.Frame(); });
        state.SetIterationTime(time);
        total += time;
        ++frames;
    }
    state.counters["percent_of_core"] = 100 * total / (frames / 60.0);
    state.counters["frames_drawn_a_second"] = (lobby.framesPainted - paintedBefore) / (frames / 60.0);
}
BENCHMARK(StillCountdown)
    ->ArgName("calendar")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillon
