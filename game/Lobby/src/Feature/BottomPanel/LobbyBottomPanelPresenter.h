#pragma once

#include "engine/tasks/Task.h"
#include "game/Lobby/src/Feature/BottomPanel/LobbyBottomPanelView.h"
#include "game/Navigation/src/Infrastructure/Routes/Route.h"

namespace quillon {

class GlobalLobbyTutorialModel;
class IAudioManager;
class INavigation;

/// Switches between the library and the gallery.
class LobbyBottomPanelPresenter : public TaskOwner {
public:
    LobbyBottomPanelPresenter(std::shared_ptr<INavigation> navigation, std::shared_ptr<IAudioManager> audioManager,
                              std::shared_ptr<GlobalLobbyTutorialModel> globalLobbyTutorialModel);

    /// The route that the panel has switched to. An open gallery closes itself when that is the lobby's.
    Event<Route> OnOpenWindow;

    /// Serves this view until it is disabled. During the lobby's tutorial it takes no taps.
    void Init(LobbyBottomPanelView& lobbyBottomPanelView, bool isButtonClickable);
    void SetButtonClickable(bool clickable) const;

    LobbyBottomPanelView& View() const { return *lobbyBottomPanelView_; }
    std::array<Handle<ButtonPanelView>, 2> GetButtons() const { return View().GetButtons(); }

private:
    void ReturnToMenu() const;
    void RightButtonClicked() { OpenGalleryPanel().Detach(); }
    Task<> OpenGalleryPanel();
    void Closed() { subscriptions_.Clear(); }

    std::shared_ptr<INavigation> navigation_;
    std::shared_ptr<IAudioManager> audioManager_;
    std::shared_ptr<GlobalLobbyTutorialModel> globalLobbyTutorialModel_;
    Handle<LobbyBottomPanelView> lobbyBottomPanelView_;
    Subscriptions subscriptions_;
};

}  // namespace quillon
