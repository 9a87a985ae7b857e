/*
 * Brings the local booster inventory in line with the cloud at start-up and again whenever the
 * gameplay scene closes, and shows through IsSynchronized whether the last run succeeded.
 */
#include "game/GameCommon/src/Feature/Boosters/BoosterSynchronizationManager.h"

#include "engine/core/Log.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

Task<> BoosterSynchronizationManager::InitializeAsync() {
    // Subscribing after the first run keeps a closing window from starting another one during it.
    co_await SynchronizeBoostersAsync({});
    windowClosed_ =
        navigation_->OnCloseWindowHandler.Subscribe(this, &BoosterSynchronizationManager::OnNavigationCloseWindow);
}

Task<> BoosterSynchronizationManager::SynchronizeBoostersAsync(CancellationToken) {
    try {
        IsSynchronized.SetValue(false);
        log::Info("[BoosterSynchronizationManager] Sync started");
        const Seconds start = clock_->Monotonic();
        co_await boosterManager_->SyncLocalInventoryWithCloudAsync();
        const std::chrono::duration<double, std::milli> elapsed = clock_->Monotonic() - start;
        IsSynchronized.SetValue(true);
        log::Info("[BoosterSynchronizationManager] Sync completed in {:.1f} ms", elapsed.count());
    } catch (const std::exception&) {
        // IsSynchronized stays false and the exception goes no further, so InitializeAsync still
        // subscribes and the next close of the gameplay scene tries again.
        log::Exception();
    }
}

void BoosterSynchronizationManager::OnNavigationCloseWindow(const Route& route) {
    if (route == NavigationRoutes::GameplayScene) SynchronizeBoostersAsync({}).Detach();
}

}  // namespace quillon
