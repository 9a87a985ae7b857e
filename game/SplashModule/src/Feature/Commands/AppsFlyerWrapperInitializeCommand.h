/*
 * Runs the attribution wrapper's own start as one start-up command and ends when that start has
 * ended.
 */
#pragma once

#include <memory>

#include "game/GameCommon/src/Infrastructure/Commands/ICommand.h"
#include "game/UserProfile/src/Infrastructure/Attribution/AppsFlyerWrapper.h"

namespace quillon {

class AppsFlyerWrapperInitializeCommand final : public ICommand {
public:
    explicit AppsFlyerWrapperInitializeCommand(std::shared_ptr<AppsFlyerWrapper> appsFlyerWrapper)
        : appsFlyerWrapper_(std::move(appsFlyerWrapper)) {}

    Task<> ExecuteAsync(CancellationToken cancellationToken) override {
        cancellationToken.ThrowIfCancelled();
        // Awaited, so an exception from the wrapper passes on to whoever awaits this command.
        co_await appsFlyerWrapper_->Initialize(cancellationToken);
    }

private:
    std::shared_ptr<AppsFlyerWrapper> appsFlyerWrapper_;
};

}  // namespace quillon
