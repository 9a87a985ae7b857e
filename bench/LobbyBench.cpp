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

/// Runs a frame an iteration, 60 to a second: the share of a core that they take, and the frames that they draw.
void MeasureStill(benchmark::State& state, CrowdedLobby& lobby) {
    const int paintedBefore = lobby.framesPainted;
    double total = 0;
    int frames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double time = SecondsOf([&] { lobby.Frame(); });
        state.SetIterationTime(time);
        total += time;
        ++frames;
    }
    const double seconds = frames / 60.0;
    state.counters["percent_of_core"] = 100 * total / seconds;
    state.counters["frames_drawn"] = lobby.framesPainted - paintedBefore;
    state.counters["frames_drawn_a_second"] = (lobby.framesPainted - paintedBefore) / seconds;
}

/// A minute of a lobby that nobody touches. Budget: under 1 % of a core, and no frame drawn.
void StillLobby(benchmark::State& state) {
    CrowdedLobby lobby;
    MeasureStill(state, lobby);
}
BENCHMARK(StillLobby)->UseManualTime()->Iterations(3600)->Unit(benchmark::kMicrosecond);

/// A minute of the calendar over that lobby, with the next day's countdown running. Budget: the countdown adds one
/// frame a second.
void StillCountdown(benchmark::State& state) {
    CrowdedLobby lobby;
    const auto daily = lobby.game.Resolve<IDailyModel>();
    daily->SetNextDay();
    const auto windows = lobby.navigation.OpenWindows();
    if (std::ranges::find(windows, NavigationRoutes::DailyRewardPopup) == windows.end()) {
        lobby.navigation
            .NavigateAndWaitForClose(
                NavigationRoutes::DailyRewardPopup,
                {.parameters = {{NavigationParams::DailyPopUpData, DailyPopUpData{.Days = daily->Days()}}},
                 .popupLayer = PopupLayer::Top})
            .Detach();
    }
    lobby.Frames(600);
    MeasureStill(state, lobby);
}
BENCHMARK(StillCountdown)->UseManualTime()->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillon
