#pragma once

#include <memory>

#include "engine/tasks/CompletionSource.h"
#include "game/GameCommon/src/Infrastructure/Commands/ICommand.h"
#include "game/GameCommon/src/Infrastructure/IProjectVersionHelper.h"

namespace quillon {

/// Never ends for a build below the minimum version: start-up stays under the mandatory update popup.
class CheckValidVersionCommand final : public ICommand {
public:
    explicit CheckValidVersionCommand(std::shared_ptr<IProjectVersionHelper> projectVersionHelper)
        : projectVersionHelper_(std::move(projectVersionHelper)) {}

    Task<> ExecuteAsync(CancellationToken cancellationToken) override {
        cancellationToken.ThrowIfCancelled();
        if (co_await projectVersionHelper_->CheckValidAppVersion()) co_return;
        const CompletionSource<> never;
        co_await never.GetTask();
    }

private:
    std::shared_ptr<IProjectVersionHelper> projectVersionHelper_;
};

}  // namespace quillon
