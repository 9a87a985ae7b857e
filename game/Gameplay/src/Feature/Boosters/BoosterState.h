#pragma once

namespace quillon {

/// How the next hint is paid for.
enum class BoosterState {
    NotInitialized = 0,  ///< the balance is not known yet
    Ad = 1,              ///< none is left, and a video is ready
    Count = 2,           ///< from the balance
    Free = 3,            ///< in the tutorial
    Idle = 4,
};

/// What one press comes to.
struct StateUseData {
    bool isSuccess = false;
    /// Hints to grant first.
    int givenCount = 0;
    int usedCount = 0;
    /// Spend, and show the hint now.
    bool runOnUse = false;
    /// What the state expects next. The controller chooses for itself.
    BoosterState newState = BoosterState::NotInitialized;

    bool operator==(const StateUseData&) const = default;
};

}  // namespace quillon
