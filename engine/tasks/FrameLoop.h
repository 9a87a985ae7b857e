#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/core/Time.h"

namespace quillon {
namespace detail {
class Coroutine;
}
class Workers;

/// The steps of a frame, in order. Drawing follows them.
enum class FramePhase {
    Input,       ///< the pointer and the keys are read, pointer events are sent
    Update,      ///< workers report, components update, waits resume
    Motion,      ///< tweens and animators advance
    Late,        ///< new components start, layouts settle
    EndOfFrame,  ///< `EndOfFrame` waits resume
    Cleanup,     ///< destroyed nodes go
};

enum class TimeMode {
    Scaled,    ///< game time: follows the time scale, and does not jump after a stall
    Unscaled,  ///< real time
};

/// Game time, and everything that runs by it. A thread has at most one loop at a time; tasks, waits and tweens
/// that are started on that thread belong to it.
class FrameLoop {
public:
    /// A longer frame counts as this long in game time, so that a stall skips no animation.
    static constexpr Seconds LongestFrame = 0.25s;

    FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;
    ~FrameLoop();

    /// Throws when the thread has none.
    static FrameLoop& Current();

    /// Runs one frame, `elapsed` of real time after the last. What its steps throw is logged.
    void RunFrame(Seconds elapsed);

    /// Ends all work without resuming any of it: tasks, polls and workers. For quitting, between frames.
    void Stop();

    std::int64_t FrameNumber() const { return frameNumber_; }
    Seconds Now(TimeMode mode = TimeMode::Scaled) const { return mode == TimeMode::Scaled ? time_ : realTime_; }
    Seconds Delta(TimeMode mode = TimeMode::Scaled) const { return mode == TimeMode::Scaled ? delta_ : realDelta_; }
    void SetTimeScale(double scale) { timeScale_ = scale; }

    /// Calls `step` in that phase of every frame until it answers false or throws.
    void Poll(FramePhase phase, std::function<bool()> step);

    /// Calls `step` in that phase of every frame for as long as the subscription lives.
    Subscription EveryFrame(FramePhase phase, std::function<void()> step);

    /// Calls `action` after the current phase, or between frames at the start of the next.
    void Defer(std::function<void()> action);

    Workers& GetWorkers() { return *workers_; }

    /// What is still running: coroutines, and the polls of one phase. For finding leaks.
    std::size_t TaskCount() const { return coroutines_.size(); }
    std::size_t PollCount(FramePhase phase) const { return polls_[static_cast<std::size_t>(phase)].size(); }

private:
    friend class detail::Coroutine;
    using Polls = std::vector<std::function<bool()>>;

    static void RunPolls(Polls& polls);
    void RunDeferred();

    std::int64_t frameNumber_ = 0;
    double timeScale_ = 1;
    Seconds time_{}, delta_{}, realTime_{}, realDelta_{};
    std::array<Polls, static_cast<std::size_t>(FramePhase::Cleanup) + 1> polls_;
    std::vector<std::function<void()>> deferred_;
    std::vector<detail::Coroutine*> coroutines_;
    std::unique_ptr<Workers> workers_;
};

/// The length of this frame in seconds of game time.
inline float DeltaTime() {
    return static_cast<float>(FrameLoop::Current().Delta().count());
}

}  // namespace quillon
