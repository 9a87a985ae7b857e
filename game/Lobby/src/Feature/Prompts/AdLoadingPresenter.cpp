/*
 * Ties the popup to a completion source passed as a route parameter: the view's close event
 * cancels the source, and the source's end closes the popup.
 */
#include "game/Lobby/src/Feature/Prompts/AdLoadingPresenter.h"

#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"

namespace quillon {

void AdLoadingPresenter::AfterSpawn() {
    if (!GetAllRouteParameters().contains(NavigationParams::AdLoadingSource)) return Close();
    const auto source = GetRouteParameter<CompletionSource<bool>>(NavigationParams::AdLoadingSource);
    subscriptions_ += PopupView()->OnClose.Subscribe([source] { source.SetCancelled(); });
    subscriptions_ += source.GetTask().WhenDone([this] { Close(); });
}

Task<> AdLoadingPresenter::BeforeClose() {
    // Drops both links first, so neither callback fires into a closing popup.
    subscriptions_.Clear();
    return {};
}

}  // namespace quillon
