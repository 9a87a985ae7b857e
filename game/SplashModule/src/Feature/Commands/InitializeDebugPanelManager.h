#pragma once

#include <memory>

#include "game/DebugPanel/src/Infrastructure/IDebugPanelProvider.h"
#include "game/GameCommon/src/Infrastructure/Commands/ICommand.h"

namespace quillon {

/// Switches the testers' options panel on, when the launch link asks for it.
class InitializeDebugPanelManager final : public ICommand {
public:
    explicit InitializeDebugPanelManager(std::shared_ptr<IDebugPanelProvider> debugPanelProvider)
        : debugPanelProvider_(std::move(debugPanelProvider)) {}

    Task<> ExecuteAsync(CancellationToken cancellationToken) override {
        cancellationToken.ThrowIfCancelled();
        debugPanelProvider_->InitDebugPanel();
        co_return;
    }

private:
    std::shared_ptr<IDebugPanelProvider> debugPanelProvider_;
};

}  // namespace quillon
