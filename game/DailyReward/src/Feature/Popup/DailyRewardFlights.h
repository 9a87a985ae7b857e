#pragma once

#include <vector>

#include "game/CurrencyAnimator/src/Infrastructure/AnimationSteps.h"

namespace quillon {

/// The two legs of a flight: from the day's slot to the middle of the screen, and from there to where the reward
/// goes. Callers reshape them under "toCenterMove" and "toExitMove".
struct FlightPaths {
    steps::BezierPathConfig toCenter;
    steps::BezierPathConfig toExit;
};

/// A hint flies to the counter that slides in, which counts it.
std::vector<BaseAnimationConfig> HintFlight(FlightPaths paths);
/// A puzzle flies down into the lobby, where it waits.
std::vector<BaseAnimationConfig> PictureFlight(FlightPaths paths);

}  // namespace quillon
