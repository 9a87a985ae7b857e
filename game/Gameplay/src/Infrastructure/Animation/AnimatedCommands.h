#pragma once

#include <span>

#include "game/Gameplay/src/Infrastructure/Animation/IEntryExitAnimated.h"

namespace quillon {

// Both end when every part has, or as the first part that fails or is cancelled; the others then go on.

/// Prepares every part at once, and lets each enter after its delay.
class AnimatedEntryCommand {
public:
    Task<> ExecuteAsync(std::span<const EntryAnimationDelayData> data, const AnimatedEntryConfig& config,
                        const CancellationToken& cancellationToken);
};

/// Lets all parts leave together.
class AnimatedExitCommand {
public:
    Task<> ExecuteAsync(std::span<const EntryAnimationDelayData> data, const AnimatedEntryConfig& config,
                        const CancellationToken& cancellationToken);
};

}  // namespace quillon
