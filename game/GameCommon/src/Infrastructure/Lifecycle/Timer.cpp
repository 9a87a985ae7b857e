#include "game/GameCommon/src/Infrastructure/Lifecycle/Timer.h"

#include "engine/core/Log.h"
#include "engine/core/OperationCancelled.h"
#include "engine/tasks/Waits.h"

namespace quillon {

void Timer::StartTimer(Seconds span) {
    totalTime_ = span;
    CountDownAsync(timerCancellationSource_.Restart()).Detach();
}

Task<> Timer::CountDownAsync(CancellationToken token) {
    const std::chrono::milliseconds interval(static_cast<int>(delayInSeconds_ * 1000));
    try {
        while (true) {
            OnTick.Raise(CurrentTime());
            // The timer may be gone by now, and then the token is all that can be touched.
            if (token.IsCancelled()) co_return;
            if (totalTime_ <= 0s) break;
            co_await Delay(interval, token);
            totalTime_ -= Seconds(delayInSeconds_);
        }
        OnTimeout.Raise();
    } catch (const OperationCancelled&) {
    } catch (...) {
        log::Error("{}", log::Describe());
    }
}

}  // namespace quillon
