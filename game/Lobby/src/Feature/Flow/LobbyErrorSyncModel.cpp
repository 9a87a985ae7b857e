/*
 * Follows the clock's sync reports and opens the connection error popup if the clock is still lost
 * after five seconds. A report of loss starts a delayed check, and a report of recovery cancels
 * it.
 */
#include "game/Lobby/src/Feature/Flow/LobbyErrorSyncModel.h"

#include "engine/tasks/Waits.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/UserProfile/src/Infrastructure/IUnbiasedTime.h"

namespace quillon {

void LobbyErrorSyncModel::StartConnectionTracking() {
    SetCanShowErrorPopup(true);
    tracking_ = unbiasedTime_->OnTimeSyncUpdated.Subscribe(this, &LobbyErrorSyncModel::OnSyncStatusUpdated);
}

void LobbyErrorSyncModel::StopConnectionTracking() {
    tracking_.Reset();
    canShowError_ = false;
}

void LobbyErrorSyncModel::SetCanShowErrorPopup(bool canShow) {
    canShowError_ = canShow;
    if (canShow && !isConnectionExists_) ReCheckConnection();
}

// A finished check stays in check_, so repeated reports of the same loss start no second one; only
// a recovery empties it and lets the next loss count anew.
void LobbyErrorSyncModel::OnSyncStatusUpdated(bool isConnectionExists) {
    isConnectionExists_ = isConnectionExists;
    if (isConnectionExists) {
        DisposeCancellationToken();
    } else if (!check_ && canShowError_) {
        ReCheckConnection();
    }
}

void LobbyErrorSyncModel::ReCheckConnection() {
    DisposeCancellationToken();
    CheckConnectionAsync(check_.emplace().Token()).Detach();
}

void LobbyErrorSyncModel::DisposeCancellationToken() {
    if (auto check = std::exchange(check_, std::nullopt)) check->Cancel();
}

Task<> LobbyErrorSyncModel::CheckConnectionAsync(CancellationToken token) {
    co_await Delay(DelayInMilliseconds, token);
    // Stopping the tracking does not cancel a pending check, which ends here instead.
    if (isConnectionExists_ || !canShowError_) co_return;
    co_await navigation_->NavigateAndWaitForClose(NavigationRoutes::ConnectionErrorPopup,
                                                  {.popupLayer = PopupLayer::Top});
}

}  // namespace quillon
