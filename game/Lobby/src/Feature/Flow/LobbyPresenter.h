#pragma once

#include <memory>
#include <vector>

#include "game/Lobby/src/Feature/Flow/LevelCompleteData.h"
#include "game/Lobby/src/Feature/Flow/LobbyPopUpQueue.h"
#include "game/Lobby/src/Feature/Library/LobbyDeviceCloseView.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"

namespace quillon {

class GlobalLobbyTutorialModel;
class GlobalLobbyTutorialService;
class IAudioManager;
class IDailyModel;
class INavigation;
class IUserProfile;
class LobbyErrorSyncModel;
class LobbyLevelsModel;
class LobbyLibraryPresenter;

/// Runs one visit to the lobby: brings the models and the library up, plays the popups that are due, and only then
/// hands the lobby to the player.
class LobbyPresenter final : public PopupPresenter<LobbyDeviceCloseView> {
public:
    LobbyPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                   std::shared_ptr<LobbyLibraryPresenter> lobbyLibraryPresenter,
                   std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel, std::shared_ptr<IAudioManager> audioManager,
                   std::shared_ptr<LobbyJourneyModel> lobbyJourneyModel, std::shared_ptr<IDailyModel> dailyModel,
                   std::shared_ptr<LobbyErrorSyncModel> lobbyErrorSyncModel,
                   std::shared_ptr<LobbyProgressModel> lobbyProgressModel,
                   std::shared_ptr<GlobalLobbyTutorialService> globalLobbyTutorialService,
                   std::shared_ptr<GlobalLobbyTutorialModel> lobbyTutorialModel,
                   std::shared_ptr<IUserProfile> userProfile, std::shared_ptr<INavigation> navigation);

private:
    /// What has set a popup sequence off.
    enum class Occasion : std::uint8_t { LobbyOpened, LobbyUpdated, DailyIcon };

    std::string PopupViewPrefabKey() const override { return LobbyDeviceCloseView::Key; }
    void AfterSpawn() override { Initialize().Detach(); }
    Task<> BeforeClose() override;
    Task<> AfterClose() override;

    Task<> Initialize();
    void UpdatePuzzleProgressAfterGameplay(const std::string& puzzleId, const std::string& levelId);
    void SubscribeEvents();

    Task<> AfterLobbyUpdated(Occasion occasion);
    void SetButtonInteraction(bool isInteractable);
    Task<> TryToShowPopups(Occasion occasion);
    Task<> StartPopUpQueueAsync(Occasion occasion);
    LobbyPopUpQueue::Steps GetAnimationCallers(Occasion occasion, bool isFirstPass);
    /// The level's piece, the checkpoint's new puzzles and its hints.
    LobbyPopUpQueue::Steps GetBasicLobbyAnimations();
    void TryToSendNoMorePuzzlesAnalytics();

    void DailyButtonClicked();
    void OnSettingClick();
    void UpdateLobbyState(Route route, bool isOpened);

    std::shared_ptr<LobbyLibraryPresenter> lobbyLibraryPresenter_;
    std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel_;
    std::shared_ptr<IAudioManager> audioManager_;
    std::shared_ptr<LobbyJourneyModel> lobbyJourneyModel_;
    std::shared_ptr<IDailyModel> dailyModel_;
    std::shared_ptr<LobbyErrorSyncModel> lobbyErrorSyncModel_;
    std::shared_ptr<LobbyProgressModel> lobbyProgressModel_;
    std::shared_ptr<GlobalLobbyTutorialService> globalLobbyTutorialService_;
    std::shared_ptr<GlobalLobbyTutorialModel> lobbyTutorialModel_;
    std::shared_ptr<IUserProfile> userProfile_;
    /// The same as the base's, for the steps to share.
    std::shared_ptr<INavigation> sharedNavigation_;

    LobbyPopUpQueue popUpQueue_;
    Task<> dailyIconSequence_;
    /// The open windows that hide the lobby.
    std::vector<Route> openedImportantPopups_;
    /// Cancelled when the lobby begins to close.
    CancellationSource animationCancellationSource_;
    bool isLibraryUp_ = false;
    /// Input comes back when the last of them ends.
    int runningUpdates_ = 0;
    bool isSendNoMorePuzzlesAnalytics_ = true;
    LevelCompleteData levelCompleteData_;
    Subscriptions subscriptions_;
};

}  // namespace quillon
