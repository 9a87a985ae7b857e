#include <cmath>

#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "app/Modules.h"
#include "engine/shell/HeadlessLoop.h"
#include "engine/ui/graphics/Painter.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"
#include "tests/support/TempDir.h"
#include "tests/support/board/BareBoard.h"
#include "tests/support/board/BoardPlayer.h"

namespace quillon {
namespace {

/// The level with the most pieces, on an engine of its own.
struct DensestLevel {
    DensestLevel() {
        InstallModules(game);
        game.Resolve<GameSettings>()->gameplayDividersShare = 70;
    }

    const DrawList& Frame() {
        loop.Step();
        return painter.Paint();
    }

    Container& Module() const { return *game.Resolve<Container>("GameplayModule"); }
    auto& Selected() const { return Module().Resolve<GameStateModel>()->ColorIndex; }
    const auto& Colors() const { return Module().Resolve<GameTableModel>()->Polyominoes(); }
    int LargestColor() const {
        return std::ranges::max_element(Colors(), {}, [](auto& color) { return color.second.size(); })->first;
    }

    LevelData level = std::ranges::max(BuiltLevels(), {}, [](const LevelData& built) {
        return std::ranges::count_if(built.gridConfig.field, [](auto& cell) { return !cell.shapeId.empty(); });
    });
    TempDir folder;
    Engine engine{{.application = Game::Identity(), .dataFolder = folder.Path(), .headless = Engine::Headless{}}};
    Container& game = engine.GetContainer();
    HeadlessLoop loop{engine};
    Painter painter{engine.GetScene()};
};

/// Logic and batching, with the colour of the most pieces selected, before and after the other colours have been
/// placed. The piece circles over the field, so that every frame searches a place. Budget: 1 ms and 30 draw calls.
void DragFrame(benchmark::State& state) {
    DensestLevel run;
    const BareBoard board(run.game, run.level);
    BoardPlayer hand(run.game, [&] { run.Frame(); });
    for (const auto& [colorIndex, pieces] : run.Colors()) {
        if (colorIndex == run.LargestColor() || state.range(0) == 0) continue;
        run.Selected().SetValue(colorIndex);
        hand.SolveColor();
    }
    run.Selected().SetValue(run.LargestColor());
    run.loop.Step(60);

    if (!hand.Take(*hand.Pieces(PolyominoGamePosition::Table).front())) return state.SkipWithError("Nothing was taken");
    float angle = 0;
    for (auto _ : state) {
        angle += 0.05F;
        hand.Move(Vec2(540, 1100) + Vec2(std::cos(angle), std::sin(angle)) * 300.0F);
    }
    state.SetLabel(run.level.levelId);
    state.counters["draw_calls"] = static_cast<double>(run.Frame().GetMesh().Batches().size());
    state.counters["nodes"] = static_cast<double>(run.engine.GetScene().NodeCount());
}
BENCHMARK(DragFrame)->ArgName("others_placed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// The frame that selects the colour of the most pieces, or leaves it. It may be one that places a piece.
void ColorChangeFrame(benchmark::State& state) {
    DensestLevel run;
    const BareBoard board(run.game, run.level);
    for (auto _ : state) {
        run.Selected().SetValue(run.Selected().Value() == run.LargestColor() ? 0 : run.LargestColor());
        benchmark::DoNotOptimize(&run.Frame());
    }
}
BENCHMARK(ColorChangeFrame)->Unit(benchmark::kMillisecond);

/// The board's share in opening a level, up to its first frame, and in closing it. Budget for the opening: 30 ms.
void OpenAndCloseBoard(benchmark::State& state) {
    DensestLevel run;
    for (auto _ : state) {
        const BareBoard board(run.game, run.level);
        benchmark::DoNotOptimize(&run.Frame());
    }
}
BENCHMARK(OpenAndCloseBoard)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillon
