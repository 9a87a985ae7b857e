/*
 * Fills the gallery tab when it spawns, reports that it was shown and reacts to two events. A
 * route from the bottom panel closes the tab unless it is the gallery's own, and a click on the
 * settings button opens the settings popup. Closing first drops the subscriptions, then unloads
 * the resources of the completed puzzles.
 */
#include "game/Lobby/src/Feature/Gallery/LobbyGalleryPresenter.h"

#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/Lobby/src/Feature/BottomPanel/LobbyBottomPanelPresenter.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Lobby/src/Infrastructure/Thumbnails/LobbyPuzzleLoadService.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParameterValues.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParametersNames.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/Navigation/src/Infrastructure/Routes/SceneType.h"

namespace quillon {

LobbyGalleryPresenter::LobbyGalleryPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                                             std::shared_ptr<LobbyBottomPanelPresenter> lobbyBottomPanelPresenter,
                                             std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel,
                                             std::shared_ptr<IL12> l12,
                                             std::shared_ptr<LobbyPuzzleLoadService> lobbyPuzzleLoadService,
                                             std::shared_ptr<LobbyCheatModel> lobbyCheatModel)
    : PopupPresenter(std::move(popupsViewsSpawner)),
      lobbyBottomPanelPresenter_(std::move(lobbyBottomPanelPresenter)),
      lobbyLevelsModel_(std::move(lobbyLevelsModel)),
      l12_(std::move(l12)),
      lobbyPuzzleLoadService_(std::move(lobbyPuzzleLoadService)),
      lobbyCheatModel_(std::move(lobbyCheatModel)) {}

void LobbyGalleryPresenter::AfterSpawn() {
    puzzleCompleteHandler_ = &PopupView()->PuzzleCompleteContainerView().PuzzleHandler();
    subscriptions_ += lobbyBottomPanelPresenter_->OnOpenWindow.Subscribe(this, &LobbyGalleryPresenter::OpenOtherWindow);
    subscriptions_ += PopupView()->OnClickSettingMenu.Subscribe(this, &LobbyGalleryPresenter::OnSettingClick);
    Init(true);
}

// Hands the view its models, which makes it choose between grid and notice at once. setAnalytic
// lets the view be filled without reporting another showing.
void LobbyGalleryPresenter::Init(bool setAnalytic) const {
    PopupView()->Init(l12_, lobbyLevelsModel_, lobbyCheatModel_);
    if (setAnalytic) SendPopupAnalytics();
}

void LobbyGalleryPresenter::SendPopupAnalytics() const {
    analytics_->SendEvent(AnalyticEventNames::GalleryPopupShown,
                          {{AnalyticParametersNames::GalleryType, AnalyticParameterValues::Completed}});
}

// A tap on the gallery's own tab raises the event as well, and must leave the window open.
void LobbyGalleryPresenter::OpenOtherWindow(const Route& route) {
    if (route.Path != CurrentWindowName()) Close();
}

// Opens the popup on the top layer and names the lobby as its scene. A coroutine, so the click
// handler has to detach it.
Task<> LobbyGalleryPresenter::SettingMenu() {
    co_await navigation_->Navigate(NavigationRoutes::SettingPopup,
                                   {.parameters = {{NavigationParams::SceneName, SceneType::Lobby}},
                                    .releaseMemory = true,
                                    .popupLayer = PopupLayer::Top});
}

Task<> LobbyGalleryPresenter::BeforeClose() {
    // Cleared first, so a tab switch or settings click that arrives during the closing finds no
    // handler and cannot call Close() again.
    subscriptions_.Clear();
    // Goes by the list of completed puzzles at closing time, not the one the view was filled with.
    // The call is static and does not use lobbyPuzzleLoadService_.
    LobbyPuzzleLoadService::UnloadResources(lobbyLevelsModel_->PuzzlesComplete(), false, true);
    // All the work above is done synchronously, so the returned task has nothing left to wait for.
    return {};
}

}  // namespace quillon
