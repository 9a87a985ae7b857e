/*
 * Runs commands one at a time in order of priority. StartExecution starts the next available
 * command and returns; that command's success or failure handler then calls StartExecution again,
 * until the list is used up and OnAllCompleted is raised. A failure is noted and undone but does
 * not stop the sequence.
 */
#include "game/Tarnwell.Core/src/Feature/BaseCommandExecutor.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace quillon {

// Wraps a method so that it is skipped once the executor is gone. The weak pointer also avoids a
// cycle, as the executor owns the commands that hold these handlers. The return type is deduced,
// so the definition must stand above its uses.
template <class... Args>
auto BaseCommandExecutor::Handler(void (BaseCommandExecutor::*method)(Args...)) {
    return [executor = std::weak_ptr(shared_from_this()), method](Args... arguments) {
        if (const auto alive = executor.lock()) (*alive.*method)(arguments...);
    };
}

void BaseCommandExecutor::Initialize(std::vector<Command> commandsToExecute) {
    const auto priorityOf = [](const Command& command) { return command ? command->Priority() : 0; };
    commandsToExecute_.clear();
    for (Command& command : commandsToExecute) {
        // Lower priorities run first, and upper_bound keeps equal ones in the given order: 5, 0, 5
        // becomes 0, 5, 5. A null command counts as 0.
        const auto place = std::ranges::upper_bound(commandsToExecute_, priorityOf(command), {}, priorityOf);
        commandsToExecute_.insert(place, std::move(command));
    }
    failedCommands_.clear();
    Reset();
}

bool BaseCommandExecutor::MoveNext() {
    if (currentExecutionIndex_ + 1 >= TotalCommands()) return false;
    ++currentExecutionIndex_;
    return true;
}

void BaseCommandExecutor::StartExecution() {
    // Null commands are noted as failed and passed over; unavailable ones are passed over without
    // a failure or an event.
    while (MoveNext()) {
        const Command command = Current();
        if (!command) {
            log::Error("Found null command!");
            failedCommands_.push_back(command);
        } else if (command->IsAvailable()) {
            command->OnSuccess = Handler(&BaseCommandExecutor::HandleSuccess);
            command->OnFail = Handler(&BaseCommandExecutor::HandleFailure);
            command->OnProgressChanged = Handler(&BaseCommandExecutor::HandleProgress);
            OnCommandStartedExecution.Raise(command);
            // The handlers are set before this call, since a command may report from within
            // Execute.
            command->Execute();
            return;
        }
    }
    // Reports true when nothing failed, which includes an empty list.
    OnAllCompleted.Raise(failedCommands_.empty());
}

ICommandExecutor::Command BaseCommandExecutor::FinishCurrent() const {
    Command command = Current();
    if (command) {
        command->OnSuccess = nullptr;
        command->OnFail = nullptr;
    }
    return command;
}

void BaseCommandExecutor::HandleSuccess() {
    OnCommandCompleted.Raise(FinishCurrent());
    StartExecution();
}

void BaseCommandExecutor::HandleProgress(float progress) {
    OnCommandProgressChanged.Raise(Current(), progress);
}

void BaseCommandExecutor::HandleFailure(std::exception_ptr error) {
    const Command command = FinishCurrent();
    const std::string reason = error ? log::Describe(error) : "";
    if (command) {
        log::Error("Command failed! {} with message {}", command->Description, reason);
    } else {
        log::Error("On command failed in executor! Found null command error = {}", reason);
    }
    failedCommands_.push_back(command);
    OnCommandFailed.Raise(command, error);
    // Listeners hear of the failure before the undo, and the next command starts after both.
    if (command) command->Undo();
    StartExecution();
}

}  // namespace quillon
