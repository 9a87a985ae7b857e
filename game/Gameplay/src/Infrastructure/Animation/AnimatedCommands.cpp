/*
 * Runs the entry or exit of many screen parts side by side, as one task made from a task for each
 * part.
 */
#include "game/Gameplay/src/Infrastructure/Animation/AnimatedCommands.h"

#include <vector>

#include "engine/tasks/Combinators.h"
#include "engine/tasks/Waits.h"

namespace quillon {

namespace {

// Takes copies, since the coroutine can outlive the caller's span and config. Preparing comes
// before the delay, so that a part waiting its turn already has its look from before the entry.
Task<> EnterAsync(EntryAnimationDelayData part, AnimatedEntryConfig config, CancellationToken token) {
    part.entryExitAnimated->PrepareToEntryAnimation();
    co_await Delay(std::chrono::milliseconds(part.delayInMilliseconds), token);
    co_await part.entryExitAnimated->EntryAsync(config, token);
}

}  // namespace

Task<> AnimatedEntryCommand::ExecuteAsync(std::span<const EntryAnimationDelayData> data,
                                          const AnimatedEntryConfig& config,
                                          const CancellationToken& cancellationToken) {
    std::vector<Task<>> entries;
    for (const auto& part : data) entries.push_back(EnterAsync(part, config, cancellationToken));
    return WhenAll(entries);
}

Task<> AnimatedExitCommand::ExecuteAsync(std::span<const EntryAnimationDelayData> data,
                                         const AnimatedEntryConfig& config,
                                         const CancellationToken& cancellationToken) {
    std::vector<Task<>> exits;
    // Exits ignore `delayInMilliseconds`; the delays stagger entries only.
    for (const auto& part : data) exits.push_back(part.entryExitAnimated->ExitAsync(config, cancellationToken));
    return WhenAll(exits);
}

}  // namespace quillon
