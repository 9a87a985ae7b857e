#pragma once

#include <exception>
#include <functional>
#include <string>

namespace quillon {

/// A step for an `ICommandExecutor`. It reports how it ended through its callbacks, inside `Execute` or later.
class IExecutorCommand {
public:
    virtual ~IExecutorCommand() = default;

    virtual void Execute() = 0;
    /// After a failure.
    virtual void Undo() = 0;
    virtual bool IsAvailable() const = 0;
    /// The lowest runs first.
    virtual int Priority() const = 0;

    std::string Description;

    // The executor sets these as it starts the command.
    std::function<void()> OnSuccess;
    std::function<void(float)> OnProgressChanged;
    std::function<void(std::exception_ptr)> OnFail;
};

}  // namespace quillon
