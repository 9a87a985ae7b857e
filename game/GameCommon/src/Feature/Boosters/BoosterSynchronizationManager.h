/*
 * Runs the booster synchronisation on demand, at start-up and after gameplay. Await
 * InitializeAsync first: until its first run has ended, closing windows are not listened to.
 */
#pragma once

#include <memory>

#include "engine/core/Clock.h"
#include "game/GameCommon/src/Infrastructure/Boosters/IBoosterSynchronizationManager.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/Route.h"
#include "game/UserProfile/src/Infrastructure/Inventory/IBoosterManager.h"

namespace quillon {

class BoosterSynchronizationManager final : public IBoosterSynchronizationManager, public TaskOwner {
public:
    BoosterSynchronizationManager(std::shared_ptr<IBoosterManager> boosterManager,
                                  std::shared_ptr<INavigation> navigation, std::shared_ptr<IClock> clock)
        : boosterManager_(std::move(boosterManager)), navigation_(std::move(navigation)), clock_(std::move(clock)) {}

    Task<> InitializeAsync() override;
    // A failed run ends like a successful one for whoever awaits it; IsSynchronized tells them
    // apart.
    Task<> SynchronizeBoostersAsync(CancellationToken token) override;

private:
    void OnNavigationCloseWindow(const Route& route);

    std::shared_ptr<IBoosterManager> boosterManager_;
    std::shared_ptr<INavigation> navigation_;
    std::shared_ptr<IClock> clock_;
    // Declared last, so it is released before the navigation that it listens to.
    Subscription windowClosed_;
};

}  // namespace quillon
