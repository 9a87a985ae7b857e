/*
 * Asks for tracking authorization and, once that has ended, opens the lobby's loading screen.
 */
#include "game/GameCommon/src/Feature/StartUp/EntryPointProvider.h"

#include "engine/core/Log.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

Task<> EntryPointProvider::InitializeAsync() {
    try {
        co_await tracking_->RequestAuthorizationTracking();
        co_await navigation_->Navigate(NavigationRoutes::LobbyLoading,
                                       {.popupLayer = PopupLayer::Top, .dontDestroyOnSceneLoad = true});
    } catch (const OperationCancelled&) {
        // A cancelled start is an ordinary end and is not logged as an error.
        co_return;
    } catch (...) {
        // The task is detached, so no caller would receive this exception.
        log::Error("{}", log::Describe());
    }
}

}  // namespace quillon
