#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/Tarnwell.Core/src/Infrastructure/Commands/IExecutorCommand.h"

namespace quillon {

/// Runs commands one after another by priority. One that fails is logged and undone, and the rest go on.
class ICommandExecutor {
public:
    using Command = std::shared_ptr<IExecutorCommand>;

    virtual ~ICommandExecutor() = default;

    /// Commands of equal priority keep their order.
    virtual void Initialize(std::vector<Command> commandsToExecute) = 0;
    /// Starts the next available command; each starts its successor by reporting its end. What `Execute` throws is
    /// not caught.
    virtual void StartExecution() = 0;

    /// -1 before the first.
    virtual int CurrentCommandIndex() const = 0;
    virtual int TotalCommands() const = 0;

    /// False, and stays, at the last command.
    virtual bool MoveNext() = 0;
    virtual void Reset() = 0;
    /// Null before the first.
    virtual Command Current() const = 0;

    Event<Command> OnCommandStartedExecution;
    Event<Command> OnCommandCompleted;
    Event<Command, std::exception_ptr> OnCommandFailed;
    Event<Command, float> OnCommandProgressChanged;
    /// With true when none failed or was missing.
    Event<bool> OnAllCompleted;
};

}  // namespace quillon
