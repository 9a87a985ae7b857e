/*
 * Adds one step per timer tick unless paused.
 */
#include "game/Gameplay/src/Feature/Actions/TimeCounter.h"

#include <cmath>

#include "engine/tasks/Waits.h"

namespace quillon {

TimeCounter::TimeCounter(std::chrono::milliseconds timeStep, bool startOnCreate)
    : timeStep_(timeStep), isPaused_(!startOnCreate), timer_(PeriodicTimer(timeStep, [this] { Tick(); })) {}

void TimeCounter::Tick() {
    // Rounding each sum to a tenth stops binary fractions from piling up: 0.2 + 0.1 is stored as
    // 0.3.
    if (!isPaused_) currentTime_ = std::nearbyint((currentTime_ + timeStep_.count()) * 10) / 10;
}

}  // namespace quillon
