#pragma once

#include "game/Tarnwell.Core/src/Infrastructure/Commands/IExecutorCommand.h"

namespace quillon {

/// A command that may report whether or not anybody listens.
class BaseCommand : public IExecutorCommand {
protected:
    void ReportSuccess() const { Call(OnSuccess); }
    void ReportProgress(float progress) const { Call(OnProgressChanged, progress); }
    void ReportFailure(const std::exception_ptr& error) const { Call(OnFail, error); }

private:
    /// Takes a copy, as the executor removes a callback while it runs.
    static void Call(auto callback, const auto&... arguments) {
        if (callback) callback(arguments...);
    }
};

}  // namespace quillon
