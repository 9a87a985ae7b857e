#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/driver/Driver.h"
#include "bench/ResidentMemory.h"
#include "engine/core/formats/DateFormats.h"
#include "engine/storage/UserFolders.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "tests/support/TempDir.h"
#include "tests/support/screen/ScreenPlayer.h"

namespace quillon {
namespace {

constexpr int LevelsBetweenCounts = 10;

/// A new player who sees only the screen plays on from an empty data folder, through the lobby and the levels of
/// one puzzle after another, its pictures improved and flown into the gallery. An iteration is ten levels won; the
/// counters are the resident memory after each. Budget: flat.
void MemoryOverPuzzles(benchmark::State& state) {
    const TempDir folder;
    Driver driver({.application = Game::Identity(),
                   .dataFolder = folder.Path() / "save",
                   .headless = Engine::Headless{.seed = 1, .now = *ParseIso8601("2026-03-02T09:00:00Z")}});
    InProcessSession session(driver);
    const SiteSolutions solutions(ShareFolder() / "site");
    ScreenPlayer player(session, solutions);
    const auto& played = player.Played();
    std::size_t goal = 0;
    for ([[maybe_unused]] auto iteration : state) {
        goal += LevelsBetweenCounts;
        while (played.levels.size() < goal) {
            if (!player.PlayOn()) return state.SkipWithError("The journey ended before its levels did");
        }
        state.counters[fmt::format("mib_after_{:03}", goal)] = ResidentMiB();
    }
    if (!played.errors.empty()) state.SkipWithError(played.errors.front().c_str());
    const auto completed = played.opened.find(std::string(NavigationRoutes::CompletePuzzlePopup.Path));
    state.counters["puzzles_improved"] = completed == played.opened.end() ? 0 : completed->second;
}
BENCHMARK(MemoryOverPuzzles)->Iterations(10)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quillon
