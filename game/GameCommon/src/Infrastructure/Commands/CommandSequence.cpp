/*
 * Runs the appended commands in order, logging failures and reporting progress after each one.
 */
#include "game/GameCommon/src/Infrastructure/Commands/CommandSequence.h"

#include "engine/core/Log.h"

namespace quillon {

Task<> CommandSequence::ExecuteAsync() {
    // The index starts at -1, so an empty list already counts as finished.
    const auto isLastStarted = [this] { return currentIndex_ + 1 == std::ssize(commands_); };
    while (!isLastStarted()) {
        co_await RunAsync(commands_[++currentIndex_]);
        // Three commands report 0, 0 and 100.
        currentProgress_ = isLastStarted() ? 100 : 0;
        OnProgressChanged.Raise(currentProgress_);
    }
}

// Takes a copy, as an `Append` during the run may move the vector's elements.
Task<> CommandSequence::RunAsync(CommandType type) {
    log::Info("Command {} started", type.name);
    try {
        // Inside the try, so a constructor that throws is logged too.
        const auto command = type.create(sceneContainer_);
        co_await command->ExecuteAsync({});
    } catch (...) {
        log::Error("Command {} failed with exception: {}", type.name, log::Describe());
    }
}

}  // namespace quillon
