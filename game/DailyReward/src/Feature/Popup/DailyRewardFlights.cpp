/*
 * Builds the step lists for the two reward flights, which share one timetable: move to the center,
 * hold there, then move to the exit. Each step names its target, its start and its length, so the
 * steps overlap by their times and not by their order in the list. The named steps are the ones a
 * caller can override for each run, as the reward giver does with the paths and the hint text.
 */
#include "game/DailyReward/src/Feature/Popup/DailyRewardFlights.h"

namespace quillon {
namespace {

constexpr Seconds ToCenter = 0.55s;
constexpr Seconds Hold = 0.6s;
constexpr Seconds ToExit = 0.5s;
// The exit leg starts at 0.55 + 0.6 = 1.15 seconds and lands at 1.65.
constexpr Seconds Leave = ToCenter + Hold;
constexpr float FocusScale = 1.7F;

}  // namespace

// The counter is called in at 0.55, as the hint reaches the center, and hintRemove fires on
// landing at 1.65. The "+1" only stands until "hintText" overrides it.
std::vector<BaseAnimationConfig> HintFlight(FlightPaths paths) {
    return {
        {"", steps::CallbackConfig{"smallRewardShow"}},
        {"Label", steps::TextConfig{"+1"}, 0s, 0s, "hintText", true},
        {"Item", steps::FloatConfig{0, 1}, 0s, 0.15s},
        {"Item", std::move(paths.toCenter), 0s, ToCenter, "toCenterMove", true},
        {"Item", steps::ScaleConfig{Vec2(1), Vec2(FocusScale)}, 0s, ToCenter},
        {"Icon", steps::ScaleConfig{.toPoint = Vec2(0.18F), .isPunchScale = true}, ToCenter, 0.35s},
        {"", steps::CallbackConfig{"hintAppear"}, ToCenter},
        {"Label", steps::FloatConfig{1, 0}, Leave, 0.2s},
        {"Item", std::move(paths.toExit), Leave, ToExit, "toExitMove", true},
        {"Icon", steps::ScaleConfig{Vec2(1), Vec2(0.3F)}, Leave, ToExit},
        {"Item", steps::FloatConfig{1, 0}, Leave + ToExit - 0.1s, 0.15s},
        {"", steps::CallbackConfig{"hintRemove"}, Leave + ToExit},
        {"", steps::CallbackConfig{"smallRewardClose"}, Leave + ToExit + 0.1s},
    };
}

// Has no counter callbacks and no "hintText" step. The last fade of the item runs from 1.45 to
// 1.65 and so ends as the flight lands.
std::vector<BaseAnimationConfig> PictureFlight(FlightPaths paths) {
    return {
        {"", steps::CallbackConfig{"smallRewardShow"}},
        {"Item", steps::FloatConfig{0, 1}, 0s, 0.15s},
        {"Item", std::move(paths.toCenter), 0s, ToCenter, "toCenterMove", true},
        {"Item", steps::ScaleConfig{Vec2(1), Vec2(FocusScale)}, 0s, ToCenter},
        {"Icon", steps::RotateConfig{-14, 0}, ToCenter, 0.3s},
        {"Icon", steps::ScaleConfig{.toPoint = Vec2(0.2F), .isPunchScale = true}, ToCenter, 0.35s},
        {"Label", steps::FloatConfig{1, 0}, Leave, 0.2s},
        {"Item", std::move(paths.toExit), Leave, ToExit, "toExitMove", true},
        {"Icon", steps::ScaleConfig{Vec2(1), Vec2(0.4F)}, Leave, ToExit},
        {"Item", steps::FloatConfig{1, 0}, Leave + ToExit - 0.2s, 0.2s},
        {"", steps::CallbackConfig{"smallRewardClose"}, Leave + ToExit + 0.1s},
    };
}

}  // namespace quillon
