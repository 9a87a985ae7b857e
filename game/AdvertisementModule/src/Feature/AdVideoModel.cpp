/*
 * Opens the ad-loading popup through navigation and passes it the load's completion source as a
 * parameter.
 */
#include "game/AdvertisementModule/src/Feature/AdVideoModel.h"

#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

Task<> AdVideoModel::ShowPopupAsync(CompletionSource<bool> completionSource) {
    // The popup needs the source itself, not just its task, because it must be able to cancel the
    // load.
    co_await navigation_->Navigate(NavigationRoutes::AdLoadingPopup,
                                   {.parameters = {{NavigationParams::AdLoadingSource, completionSource}},
                                    .releaseMemory = true,
                                    .popupLayer = PopupLayer::Normal,
                                    .dontDestroyOnSceneLoad = false});
}

}  // namespace quillon
