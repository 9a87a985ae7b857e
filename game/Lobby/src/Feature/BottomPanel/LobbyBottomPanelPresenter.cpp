/*
 * Connects the lobby's bottom panel to navigation and sound. Init binds one view at a time; after
 * that a left tap announces the lobby, and a right tap opens the gallery and then announces it.
 * The subscriptions end when the view closes or another Init replaces them.
 */
#include "game/Lobby/src/Feature/BottomPanel/LobbyBottomPanelPresenter.h"

#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/Lobby/src/Infrastructure/Tutorial/GlobalLobbyTutorialModel.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

LobbyBottomPanelPresenter::LobbyBottomPanelPresenter(std::shared_ptr<INavigation> navigation,
                                                     std::shared_ptr<IAudioManager> audioManager,
                                                     std::shared_ptr<GlobalLobbyTutorialModel> globalLobbyTutorialModel)
    : navigation_(std::move(navigation)),
      audioManager_(std::move(audioManager)),
      globalLobbyTutorialModel_(std::move(globalLobbyTutorialModel)) {}

void LobbyBottomPanelPresenter::Init(LobbyBottomPanelView& lobbyBottomPanelView, bool isButtonClickable) {
    // Without this a second Init would leave the former view's handlers and a second tutorial
    // handler in place.
    subscriptions_.Clear();
    lobbyBottomPanelView_ = lobbyBottomPanelView;
    // Done before subscribing on purpose: the call raises OnLeftButtonClicked, which would
    // otherwise play the tap sound and announce the lobby on every Init.
    View().LeftPanelClicked(false);
    // The caller's wish counts only once the tutorial is passed.
    SetButtonClickable(isButtonClickable && globalLobbyTutorialModel_->IsLobbyTutorialPassed());

    subscriptions_ += View().OnLeftButtonClicked.Subscribe(this, &LobbyBottomPanelPresenter::ReturnToMenu);
    subscriptions_ += View().OnRightButtonClicked.Subscribe(this, &LobbyBottomPanelPresenter::RightButtonClicked);
    subscriptions_ += View().OnClosed.Subscribe(this, &LobbyBottomPanelPresenter::Closed);
    subscriptions_ += globalLobbyTutorialModel_->OnTutorialCompleted.Subscribe([this] { SetButtonClickable(true); });
}

void LobbyBottomPanelPresenter::SetButtonClickable(bool clickable) const {
    View().SetRaycastTarget(clickable);
}

void LobbyBottomPanelPresenter::ReturnToMenu() const {
    audioManager_->PlaySound(AudioParams::Tap);
    // Only announces the route and does not navigate; closing the gallery is up to the listener.
    OnOpenWindow.Raise(NavigationRoutes::LobbyScene);
}

Task<> LobbyBottomPanelPresenter::OpenGalleryPanel() {
    audioManager_->PlaySound(AudioParams::Tap);
    co_await navigation_->Navigate(NavigationRoutes::LobbyGallery);
    // Raised after the navigation has finished, so listeners hear of the gallery only then.
    OnOpenWindow.Raise(NavigationRoutes::LobbyGallery);
}

}  // namespace quillon
