#pragma once

#include <functional>

#include "engine/tasks/FrameLoop.h"
#include "engine/tasks/Task.h"

// A wait never ends inside the call that starts it, unless its token is cancelled already. A later cancellation
// is noticed at the wait's next poll. A wait that nobody holds any more stops polling.
namespace quillon {

/// Ends in the update phase of the first later frame by which that much time has passed.
Task<> Delay(Seconds time, CancellationToken token = {}, TimeMode mode = TimeMode::Scaled);

/// Ends in the update phase of the next frame.
Task<> NextFrame(CancellationToken token = {});

/// Ends late in this frame, after layout and before destroyed nodes go.
Task<> EndOfFrame(CancellationToken token = {});

/// Tests the condition in the update phase of each frame. What it throws fails the wait.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> condition, CancellationToken token = {});

/// Calls `tick` at once, and then once for each `period` that passes, on the loop. A slow frame catches up.
Subscription PeriodicTimer(Seconds period, std::function<void()> tick, TimeMode mode = TimeMode::Unscaled);

}  // namespace quillon
