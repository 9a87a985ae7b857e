/*
 * Passes the entry and exit animations of a screen's parts to one command each, behind an
 * interface that presenters can hold without knowing the commands.
 */
#pragma once

#include "game/Gameplay/src/Infrastructure/Animation/AnimatedCommands.h"
#include "game/Gameplay/src/Infrastructure/Animation/IGameplayAnimationStarter.h"

namespace quillon {

class GameplayAnimationStarter final : public IGameplayAnimationStarter {
public:
    GameplayAnimationStarter(std::shared_ptr<AnimatedEntryCommand> animatedEntryCommand,
                             std::shared_ptr<AnimatedExitCommand> animatedExitCommand)
        : animatedEntryCommand_(std::move(animatedEntryCommand)),
          animatedExitCommand_(std::move(animatedExitCommand)) {}

    Task<> StartEntryAnimationAsync(std::span<const EntryAnimationDelayData> parts, const AnimatedEntryConfig& config,
                                    const CancellationToken& token) override {
        // The command's task is returned directly and not awaited here. This class copies neither
        // the span's elements nor the config, so the caller answers for their lifetime while the
        // animation runs.
        return animatedEntryCommand_->ExecuteAsync(parts, config, token);
    }

    Task<> StartExitAnimationAsync(std::span<const EntryAnimationDelayData> parts, const AnimatedEntryConfig& config,
                                   const CancellationToken& token) override {
        return animatedExitCommand_->ExecuteAsync(parts, config, token);
    }

private:
    std::shared_ptr<AnimatedEntryCommand> animatedEntryCommand_;
    std::shared_ptr<AnimatedExitCommand> animatedExitCommand_;
};

}  // namespace quillon
