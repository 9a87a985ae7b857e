/*
 * Ties the gallery view to the bottom panel, the levels model and navigation. The base calls
 * AfterSpawn(), which subscribes and fills the view, and later BeforeClose(), which undoes the
 * subscriptions.
 */
#pragma once

#include "game/Lobby/src/Feature/Gallery/LobbyGalleryView.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"
#include "game/Navigation/src/Infrastructure/Routes/Route.h"

namespace quillon {

// Forward declarations are enough, as the class holds these through shared_ptr only.
class IL12;
class LobbyBottomPanelPresenter;
class LobbyPuzzleLoadService;

/// The lobby's second tab. It stays until the bottom panel switches to another, and lets go of the finished
/// pictures when it closes. Its tiles take no action.
class LobbyGalleryPresenter final : public PopupPresenter<LobbyGalleryView> {
public:
    LobbyGalleryPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                          std::shared_ptr<LobbyBottomPanelPresenter> lobbyBottomPanelPresenter,
                          std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel, std::shared_ptr<IL12> l12,
                          std::shared_ptr<LobbyPuzzleLoadService> lobbyPuzzleLoadService,
                          std::shared_ptr<LobbyCheatModel> lobbyCheatModel);

private:
    std::string PopupViewPrefabKey() const override { return LobbyGalleryView::Key; }
    // PopupView() is used from here on; the constructor only stores what it is given.
    void AfterSpawn() override;
    Task<> BeforeClose() override;

    void Init(bool setAnalytic) const;
    void SendPopupAnalytics() const;
    void OpenOtherWindow(const Route& route);
    // Event handlers return nothing, so the navigation task is detached here.
    void OnSettingClick() { SettingMenu().Detach(); }
    Task<> SettingMenu();

    std::shared_ptr<LobbyBottomPanelPresenter> lobbyBottomPanelPresenter_;
    std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel_;
    std::shared_ptr<IL12> l12_;
    std::shared_ptr<LobbyPuzzleLoadService> lobbyPuzzleLoadService_;
    std::shared_ptr<LobbyCheatModel> lobbyCheatModel_;
    // Not owned: it points into the view's grid, is null until AfterSpawn() and must not be used
    // once the view is gone.
    IClickActionHandler<LobbyPuzzlePtr>* puzzleCompleteHandler_ = nullptr;
    // Holds the bottom panel and settings handlers, both bound to this object, until
    // BeforeClose().
    Subscriptions subscriptions_;
};

}  // namespace quillon
