#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/tasks/Task.h"

namespace quillon {

/// Knows whether the internet can be reached: it checks every few seconds, and whenever it is asked.
class IInternetConnectionChecker {
public:
    virtual ~IInternetConnectionChecker() = default;

    /// With true for connected, which is what it assumes at the start.
    Event<bool> InternetStateChanged;

    /// One check. It never fails, and once begun it runs to its end whatever the token says.
    virtual Task<bool> CheckInternetConnectionAsync(CancellationToken token) = 0;

    /// Checks until it is connected, with a wait after each failure. False too when it is cancelled.
    virtual Task<bool> CheckConnectionWithinSomePeriodAsync(CancellationToken token, int attempts,
                                                            Seconds secondsBeforeRetry) = 0;
};

}  // namespace quillon
