/*
 * Starts a sync of the clock and holds back whoever awaits the command until the clock reports
 * that it is initialised.
 */
#pragma once

#include <memory>

#include "engine/tasks/Waits.h"
#include "game/GameCommon/src/Infrastructure/Commands/ICommand.h"
#include "game/UserProfile/src/Infrastructure/IUnbiasedTime.h"

namespace quillon {

/// Waits for one attempt to set the trusted clock.
class SyncServerTimeCommand final : public ICommand {
public:
    explicit SyncServerTimeCommand(std::shared_ptr<IUnbiasedTime> unbiasedTime)
        : unbiasedTime_(std::move(unbiasedTime)) {}

    Task<> ExecuteAsync(CancellationToken cancellationToken) override {
        cancellationToken.ThrowIfCancelled();
        unbiasedTime_->Sync();
        // The condition reads through `this`, so the command must outlive the wait. Apart from the
        // condition, only the token ends it.
        co_await WaitUntil([this] { return unbiasedTime_->Inited(); }, cancellationToken);
    }

private:
    std::shared_ptr<IUnbiasedTime> unbiasedTime_;
};

}  // namespace quillon
