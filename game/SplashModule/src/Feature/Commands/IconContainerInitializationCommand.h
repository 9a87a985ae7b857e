#pragma once

#include <memory>

#include "game/GameCommon/src/Infrastructure/Commands/ICommand.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

/// Opens the lobby's icon overlay above the first scene, to stay across every later one.
class IconContainerInitializationCommand final : public ICommand {
public:
    explicit IconContainerInitializationCommand(std::shared_ptr<INavigation> navigation)
        : navigation_(std::move(navigation)) {}

    Task<> ExecuteAsync(CancellationToken) override {
        return navigation_->Navigate(
            NavigationRoutes::IconContainer,
            {.releaseMemory = true, .popupLayer = PopupLayer::Top, .dontDestroyOnSceneLoad = true});
    }

private:
    std::shared_ptr<INavigation> navigation_;
};

}  // namespace quillon
