/*
 * Starts the sign-in and then polls the auth module until it is authorized. The failure handler
 * runs beside that wait and does not end it, so a later successful sign-in still lets the command
 * finish.
 */
#include "game/SplashModule/src/Feature/Commands/PlayFabInitializeCommand.h"

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

Task<> PlayFabInitializeCommand::ExecuteAsync(CancellationToken cancellationToken) {
    cancellationToken.ThrowIfCancelled();
    if (authModule_->IsAuthorized()) co_return;

    // Subscribed before Initialize(), so that a failure raised during that call is heard too.
    loginFailed_ = authModule_->OnLoginFailed.Subscribe([this, cancellationToken](const BackendError& error) {
        HandleAuthFailedAsync(error, cancellationToken).Detach();
    });
    authModule_->Initialize();
    co_await WaitUntil([this] { return authModule_->IsAuthorized(); }, cancellationToken);
    loginFailed_ = {};
}

Task<> PlayFabInitializeCommand::HandleAuthFailedAsync(BackendError error, CancellationToken token) {
    // Dropping the subscription here limits the handling to one failure per run, so repeated
    // failures don't stack popups.
    loginFailed_ = {};
    log::Warning("Detected login issues with error code {}", error.what());
    if (co_await connectionChecker_->CheckInternetConnectionAsync(token)) co_return;
    navigation_->Navigate(NavigationRoutes::ConnectionErrorPopup, {.popupLayer = PopupLayer::Top}).Detach();
}

}  // namespace quillon
