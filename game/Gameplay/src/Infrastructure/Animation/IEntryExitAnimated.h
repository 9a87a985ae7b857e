#pragma once

#include <memory>

#include "engine/tasks/Task.h"
#include "game/Gameplay/src/Infrastructure/Tuning/AnimatedEntryConfig.h"

namespace quillon {

/// A part of the puzzle screen.
class IEntryExitAnimated {
public:
    virtual ~IEntryExitAnimated() = default;

    /// Takes the look that it has before its entry.
    virtual void PrepareToEntryAnimation() = 0;
    virtual Task<> EntryAsync(AnimatedEntryConfig config, CancellationToken token) = 0;
    virtual Task<> ExitAsync(AnimatedEntryConfig config, CancellationToken token) = 0;
};

struct EntryAnimationDelayData {
    std::shared_ptr<IEntryExitAnimated> entryExitAnimated;
    int delayInMilliseconds = 0;
};

}  // namespace quillon
