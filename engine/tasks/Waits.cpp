/*
 * Turns conditions, delays and frame phases into polls on the current frame loop. Delay, NextFrame
 * and WaitWhile come down to WaitUntil, and that and EndOfFrame to PollUntil, where the task's
 * state owns the poll that will finish it. PeriodicTimer has no task and hands its subscription to
 * the caller.
 */
#include "engine/tasks/Waits.h"

#include <stdexcept>

namespace quillon {
namespace {

/// Sums of frame times drift; without this, a wait of exactly N frames could take one more.
constexpr Seconds Tolerance = 1us;

Task<> PollUntil(FramePhase phase, std::function<bool()> condition, CancellationToken token) {
    auto state = std::make_shared<detail::TaskState>();
    if (token.IsCancelled()) {
        state->Finish(std::make_exception_ptr(OperationCancelled()));
        return Task<>(std::move(state));
    }
    state->Hold(FrameLoop::Current().EveryFrame(
        phase, [weak = std::weak_ptr(state), condition = std::move(condition), token = std::move(token)] {
            // The state owns this poll, so the callback holds it weakly to avoid a cycle, and
            // strongly only while it runs, as the condition may drop the task.
            const auto wait = weak.lock();
            std::exception_ptr error;
            try {
                token.ThrowIfCancelled();
                if (!condition()) return;
            } catch (...) {
                error = std::current_exception();
            }
            wait->Finish(error);
        }));
    return Task<>(std::move(state));
}

}  // namespace

Task<> Delay(Seconds time, CancellationToken token, TimeMode mode) {
    const FrameLoop& loop = FrameLoop::Current();
    // The frame number keeps a zero delay from ending in the frame that starts it, which is all
    // that NextFrame needs.
    return WaitUntil(
        [&loop, mode, start = loop.FrameNumber(), end = loop.Now(mode) + time - Tolerance] {
            return loop.FrameNumber() > start && loop.Now(mode) >= end;
        },
        std::move(token));
}

Task<> NextFrame(CancellationToken token) {
    return Delay(0s, std::move(token));
}

Task<> EndOfFrame(CancellationToken token) {
    return PollUntil(FramePhase::EndOfFrame, [] { return true; }, std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return PollUntil(FramePhase::Update, std::move(condition), std::move(token));
}

Task<> WaitWhile(std::function<bool()> condition, CancellationToken token) {
    return WaitUntil(std::not_fn(std::move(condition)), std::move(token));
}

Subscription PeriodicTimer(Seconds period, std::function<void()> tick, TimeMode mode) {
    if (period <= 0s) throw std::invalid_argument("A timer's period must be positive");
    tick();

    FrameLoop& loop = FrameLoop::Current();
    // A tick may end the subscription in the middle of catching up.
    const auto running = std::make_shared<bool>(true);
    auto step = [&loop, period, mode, tick = std::move(tick), weak = std::weak_ptr(running),
                 next = loop.Now(mode) + period - Tolerance]() mutable {
        while (!weak.expired() && loop.Now(mode) >= next) {
            // Moves on from the due time and not from now, so no part of a period is lost: with a
            // period of 100 ms, a 250 ms frame right after a tick ticks twice and leaves 50 ms
            // towards the next.
            next += period;
            tick();
        }
    };
    return KeptWith(loop.EveryFrame(FramePhase::Update, std::move(step)), running);
}

}  // namespace quillon
