/*
 * Opens and closes the popup that blocks input: true opens it on the top layer with a fresh
 * completion source, false completes that source.
 */
#include "game/GameCommon/src/Feature/Loading/InteractableUI.h"

#include "game/GameCommon/src/Feature/Loading/InteractablePopupPresenter.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

Task<> InteractableUI::SetInteractable(bool interactable) {
    // Calls are not counted: after two calls with true, one with false ends the blocking.
    if (interactable == IsInteractable()) return {};
    if (!interactable) {
        // The field is emptied first, so code that runs on completion already sees the blocking as
        // over.
        std::exchange(completionSource_, std::nullopt)->SetResult();
        return {};
    }
    const RouteParameters parameters{{InteractablePopupPresenter::SourceKey, completionSource_.emplace()}};
    return navigation_->Navigate(NavigationRoutes::InteractablePopup,
                                 {.parameters = parameters, .popupLayer = PopupLayer::Top});
}

}  // namespace quillon
