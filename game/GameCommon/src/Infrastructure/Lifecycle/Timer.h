#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskOwner.h"

namespace quillon {

/// A countdown in game time. What remains falls by one interval a tick, however long the tick really took.
/// A listener may stop, restart or destroy the timer; one that throws is logged and ends the countdown.
class Timer final : public TaskOwner {
public:
    explicit Timer(Seconds delay) : delayInSeconds_(static_cast<float>(delay.count())) {}
    ~Timer() { StopTimer(); }

    /// With what remains: at the start, and after each interval. The last one may be negative.
    Event<Seconds> OnTick;
    Event<> OnTimeout;

    Seconds CurrentTime() const { return totalTime_; }

    /// Takes the place of a countdown that is running.
    void StartTimer(Seconds span);
    void StopTimer() { timerCancellationSource_.Cancel(); }
    void Dispose() { StopTimer(); }

private:
    Task<> CountDownAsync(CancellationToken token);

    float delayInSeconds_;
    CancellationSource timerCancellationSource_;
    Seconds totalTime_{};
};

}  // namespace quillon
