/*
 * Measures what a real window costs while its picture stands still. A callback on every frame
 * drives the run: it counts itself, takes the first reading after the settling time and later asks
 * the application to quit. The window's loop returns then, and a second reading gives the
 * differences that the counters report.
 */
#include <ctime>

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/shell/WindowLoop.h"
#include "game/Theme/Theme.h"
#include "tests/support/TempDir.h"

namespace quillon {
namespace {

constexpr Seconds Settling = 2s;
constexpr Seconds Measured = 10s;

struct Reading {
    Seconds time;
    /// Of all threads.
    Seconds processorTime;
    std::int64_t polls;
    std::int64_t framesDrawn;
};

void MeasureStillWindow(benchmark::State& state) {
    const TempDir dataFolder;
    Engine engine({.application = {.title = "Quillon"}, .dataFolder = dataFolder.Path()});
    theme::Backdrop(engine.GetScene().Root());
    theme::Logo(engine.GetScene().Root());

    WindowLoop window(engine);
    std::int64_t polls = 0;
    const auto read = [&] {
        // The factor 1.0 keeps fractions of a second, which dividing whole ticks would drop.
        return Reading{engine.GetLoop().Now(TimeMode::Unscaled), Seconds(1.0 * std::clock() / CLOCKS_PER_SEC), polls,
                       window.FramesDrawn()};
    };
    std::optional<Reading> first;
    const auto poll = engine.GetLoop().EveryFrame(FramePhase::Update, [&] {
        ++polls;
        const Seconds now = engine.GetLoop().Now(TimeMode::Unscaled);
        if (!first && now > Settling) first = read();
        if (now > Settling + Measured) engine.GetApplication().Quit();
    });
    for ([[maybe_unused]] auto iteration : state) window.Run();
    // Still empty when the loop ended before the settling time was over, which leaves nothing to
    // subtract from.
    if (!first) throw std::runtime_error("The window was closed too soon");

    const Reading last = read();
    const Seconds time = last.time - first->time;
    state.counters["frames_drawn"] = static_cast<double>(last.framesDrawn - first->framesDrawn);
    state.counters["polls_per_second"] = static_cast<double>(last.polls - first->polls) / time.count();
    // With 0.05 s of processor time over 10 s this is 0.5; several busy threads can take it past
    // 100.
    state.counters["percent_of_core"] = 100 * (last.processorTime - first->processorTime) / time;
}

/// A real window in which nothing moves while something polls every frame. Needs a display; leave the mouse alone.
void StillWindow(benchmark::State& state) {
    try {
        MeasureStillWindow(state);
    } catch (...) {
        state.SkipWithError(log::Describe().c_str());
    }
}
BENCHMARK(StillWindow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quillon
