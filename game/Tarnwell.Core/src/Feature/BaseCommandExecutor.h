/*
 * Declares an executor that steps through a sorted list by an index. Initialize must come before
 * StartExecution, as it fills the list and sets the index back; from then on the commands' own
 * reports drive the sequence through the private handlers.
 */
#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/Commands/ICommandExecutor.h"

namespace quillon {

/// Lives in a `shared_ptr`. A command that reports after the executor's death is not heard.
class BaseCommandExecutor final : public ICommandExecutor, public std::enable_shared_from_this<BaseCommandExecutor> {
public:
    void Initialize(std::vector<Command> commandsToExecute) override;
    void StartExecution() override;

    int CurrentCommandIndex() const override { return currentExecutionIndex_; }
    int TotalCommands() const override { return static_cast<int>(commandsToExecute_.size()); }

    bool MoveNext() override;
    void Reset() override { currentExecutionIndex_ = -1; }
    // Null before the first step and after Reset, but also when the list holds a null command at
    // the index.
    Command Current() const override { return currentExecutionIndex_ < 0 ? nullptr : (*this)[currentExecutionIndex_]; }
    const Command& operator[](int index) const { return commandsToExecute_.at(index); }

private:
    template <class... Args>
    auto Handler(void (BaseCommandExecutor::*method)(Args...));
    Command FinishCurrent() const;

    void HandleSuccess();
    void HandleProgress(float progress);
    void HandleFailure(std::exception_ptr error);

    std::vector<Command> commandsToExecute_;
    // May hold null pointers, one for each null command met.
    std::vector<Command> failedCommands_;
    // -1 means before the first command, so that the first MoveNext lands on 0.
    int currentExecutionIndex_ = -1;
};

}  // namespace quillon
