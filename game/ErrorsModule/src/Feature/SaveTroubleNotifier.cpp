/*
 * Polls the save health once a frame and turns a notice into the save error popup.
 */
#include "game/ErrorsModule/src/Feature/SaveTroubleNotifier.h"

#include <algorithm>

#include "engine/tasks/Waits.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

// The stores report from the writer's thread too, so the news is fetched on the game's.
Task<> SaveTroubleNotifier::WatchAsync() {
    while (true) {
        co_await NextFrame();
        // TakeNotice gives nothing on frames without news, so Tell runs only for a trouble to
        // report.
        if (const auto trouble = health_->TakeNotice()) Tell(*trouble);
    }
}

void SaveTroubleNotifier::Tell(const SaveHealth::Trouble& trouble) {
    const auto windows = navigation_->OpenWindows();
    // The moment is fixed here: a loading window anywhere among the open ones makes it a launch
    // popup. Navigation is detached below, so the watch goes on while the popup is up.
    const bool atLaunch = std::ranges::count(windows, NavigationRoutes::LobbyLoading) > 0;
    navigation_
        ->Navigate(NavigationRoutes::SaveErrorPopup,
                   {.parameters = {{NavigationParams::SaveFailure, trouble.failure},
                                   {NavigationParams::DataFolder, trouble.folder.string()},
                                   {NavigationParams::AtLaunch, atLaunch}},
                    .popupLayer = PopupLayer::Top,
                    .dontDestroyOnSceneLoad = true})
        .Detach();
}

}  // namespace quillon
