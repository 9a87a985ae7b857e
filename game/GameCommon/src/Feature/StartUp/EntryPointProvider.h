/*
 * Starts the game's first navigation when the container initializes it. The work is a task that
 * runs on after `Initialize` has returned.
 */
#pragma once

#include <memory>

#include "engine/inject/Lifecycle.h"
#include "engine/tasks/Task.h"
#include "game/AppTrackingTransparencyModule/src/Infrastructure/IAppTrackingTransparencyService.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"

namespace quillon {

/// Where the game's own logic begins: it opens the loading screen.
class EntryPointProvider final : public IInitializable, public TaskOwner {
public:
    EntryPointProvider(std::shared_ptr<INavigation> navigation,
                       std::shared_ptr<IAppTrackingTransparencyService> tracking)
        : navigation_(std::move(navigation)), tracking_(std::move(tracking)) {}

    // Returns at the first wait, so code that runs after it cannot assume the loading screen is
    // open. `InitializeAsync` handles its own exceptions, as nobody awaits it.
    void Initialize() override { InitializeAsync().Detach(); }

private:
    Task<> InitializeAsync();

    std::shared_ptr<INavigation> navigation_;
    std::shared_ptr<IAppTrackingTransparencyService> tracking_;
};

}  // namespace quillon
