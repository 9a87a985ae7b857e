#pragma once

#include <span>

#include "game/Gameplay/src/Infrastructure/Animation/IEntryExitAnimated.h"

namespace quillon {

/// Brings the parts of the puzzle screen in and out. Each ends when every part has.
class IGameplayAnimationStarter {
public:
    virtual ~IGameplayAnimationStarter() = default;

    virtual Task<> StartEntryAnimationAsync(std::span<const EntryAnimationDelayData> parts,
                                            const AnimatedEntryConfig& config, const CancellationToken& token) = 0;
    virtual Task<> StartExitAnimationAsync(std::span<const EntryAnimationDelayData> parts,
                                           const AnimatedEntryConfig& config, const CancellationToken& token) = 0;
};

}  // namespace quillon
