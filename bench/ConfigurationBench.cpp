/*
 * Measures how long a game takes to load its level collection from a site that is served inside
 * the process. SiteWithLevels multiplies the shipped levels into a packed answer of the wanted
 * size, and IdleGame loads them without starting the modules. LoadLevels times one launch on an
 * empty data folder, or the second of two launches on the same folder. Building the site and the
 * game stays outside the measured time.
 */
#include <benchmark/benchmark.h>

#include "app/Modules.h"
#include "engine/net/Gzip.h"
#include "engine/net/HttpClient.h"
#include "engine/shell/HeadlessLoop.h"
#include "game/Configurations/src/Feature/Segments/SegmentFileElement.h"
#include "game/Configurations/src/Infrastructure/IConfigurationsManager.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelCollection.h"
#include "tests/support/TempDir.h"

namespace quillon {
namespace {

/// The game with its modules installed and none started, so that the load is all that runs.
struct IdleGame {
    explicit IdleGame(const Path& dataFolder)
        : engine({.application = {.identifier = "quillon", .version = "1.0.0"},
                  .dataFolder = dataFolder,
                  .headless = Engine::Headless{}}) {
        InstallModules(container);
    }

    std::shared_ptr<LevelCollection> LoadLevels() {
        const auto load = container.Resolve<IConfigurationsManager>()->LoadCollections("", "", "", false, {});
        // At most 30 frames, so that a load that hangs cannot hold up the run.
        for (int frame = 0; frame < 30 && !load.IsDone(); ++frame) player.Step(1);
        load.Result();
        return container.Resolve<LevelCollection>();
    }

    // The order matters: the loop and the container reference are both made from the engine.
    Engine engine;
    HeadlessLoop player{engine};
    Container& container = engine.GetContainer();
};

/// Publishes that many levels: the game's own, over and over under new ids.
HttpHandler SiteWithLevels(std::size_t count) {
    const TempDir dataFolder;
    // The game ends with this statement, so the list is copied out of it.
    const auto shipped = IdleGame(dataFolder.Path()).LoadLevels()->Items;
    std::vector<LevelData> levels;
    while (levels.size() < count) {
        // The index is taken before the new level is added, the id after it. With 3 shipped levels
        // the fourth copies index 0 and becomes bench_4. At least one shipped level is needed, as
        // their number is the divisor.
        auto& level = levels.emplace_back(*shipped.at(levels.size() % shipped.size()));
        level.id = level.levelId = fmt::format("bench_{}", levels.size());
    }

    const BatchedConfig entry{.config = "LevelCollection", .variantName = "base", .variantContent = ToJson(levels)};
    const SegmentFileElement segment{.segmentName = "default",
                                     .linkedConfigs = {{{entry.config, entry.variantName, entry.v}}},
                                     .segmentProperties = R"({"id": "default"})"};
    // Packed once, here, so that requests only copy the bytes. Any path other than the segments
    // file gets the batch.
    return [segments = GzipPack(ToJson(std::vector{segment})),
            batch = GzipPack(ToJson(std::vector{entry}))](const HostRequest& request) {
        return HttpResponse{.body = request.path.ends_with("/segments.gz") ? segments : batch};
    };
}

/// From the first request to the filled collection, with the cache written or read.
void LoadLevels(benchmark::State& state, bool cached) {
    const auto count = static_cast<std::size_t>(state.range());
    const HttpHandler site = SiteWithLevels(count);
    const auto timeLaunch = [&](const Path& dataFolder) {
        IdleGame game(dataFolder);
        game.container.Resolve<HttpClient>()->Serve("configs.quillon.invalid", site);
        // The modules are installed and the site is in place by now, so neither is measured.
        const auto start = std::chrono::steady_clock::now();
        // A wrong count would mean that the time belongs to some other set of levels.
        if (game.LoadLevels()->Items.size() != count) throw std::runtime_error("The levels were not loaded");
        return Seconds(std::chrono::steady_clock::now() - start).count();
    };

    for ([[maybe_unused]] auto iteration : state) {
        const TempDir dataFolder;
        // An untimed launch fills the cache. Its game is gone before the timed one opens the same
        // folder.
        if (cached) timeLaunch(dataFolder.Path());
        state.SetIterationTime(timeLaunch(dataFolder.Path()));
    }
    state.SetComplexityN(state.range());
}

void OverLevelCounts(benchmark::internal::Benchmark* bench) {
    for (const int count : {250, 500, 1000, 2000, 4000}) bench->Arg(count);
    // Manual time takes the seconds handed to SetIterationTime, which leaves the preparation out.
    // Complexity fits a growth curve over the five counts.
    bench->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond)->Complexity();
}

BENCHMARK_CAPTURE(LoadLevels, FirstLaunch, false)->Apply(OverLevelCounts);
BENCHMARK_CAPTURE(LoadLevels, LaterLaunch, true)->Apply(OverLevelCounts);

}  // namespace
}  // namespace quillon
