#pragma once

#include <functional>

#include "engine/core/Clock.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace quillon {

/// Asks again for a picture that has not come, a little later each time, for as long as somebody waits for it. Its
/// death ends the asking, so a view may hold one and capture itself in what it hands over.
class PictureRetry : public TaskOwner {
public:
    /// Of game time between two attempts: the first wait, doubled after each attempt up to the longest.
    static constexpr Seconds FirstWait{2};
    static constexpr Seconds LongestWait{60};

    /// Runs `attempt` at once, and again after each wait for as long as `isAwaited` holds once it has ended. Stops an
    /// earlier asking first.
    void Start(std::function<Task<>()> attempt, std::function<bool()> isAwaited);
    /// An attempt that is running goes on, but none follows it.
    void Stop() { asking_.Cancel(); }

private:
    Task<> AskAsync(std::function<Task<>()> attempt, std::function<bool()> isAwaited, CancellationToken token);

    CancellationSource asking_;
};

}  // namespace quillon
