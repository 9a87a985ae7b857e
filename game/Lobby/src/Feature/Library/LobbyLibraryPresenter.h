#pragma once

#include <array>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/Navigation/src/Infrastructure/Routes/Route.h"

namespace quillon {

class GlobalLobbyTutorialModel;
class IAnalytics;
class ILobbyPopUpAnimationCaller;
class IAudioManager;
class IL12;
class INavigation;
class IUserProfile;
class JourneyLevelCollection;
class LobbyBottomPanelPresenter;
class LobbyLevelsModel;
class LobbyLibraryView;
class LobbyProgressBarPresenter;
class LobbyProgressModel;
class SelectedPuzzleController;

/// Brings the library up and keeps it in step with the catalogue. It outlives the lobby: each opening calls `Init`
/// and `SubscribeEvents`, and each closing `Dispose` and `UnsubscribeEvents`.
class LobbyLibraryPresenter : public TaskOwner {
public:
    LobbyLibraryPresenter(std::shared_ptr<LobbyBottomPanelPresenter> bottomPanelPresenter,
                          std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel, std::shared_ptr<INavigation> navigation,
                          std::shared_ptr<IAnalytics> analytics, std::shared_ptr<IL12> l12,
                          std::shared_ptr<GlobalLobbyTutorialModel> globalLobbyTutorialModel,
                          std::shared_ptr<SelectedPuzzleController> selectedPuzzleController,
                          std::shared_ptr<IUserProfile> userProfile,
                          std::shared_ptr<JourneyLevelCollection> journeyLevelCollection,
                          std::shared_ptr<LobbyProgressModel> lobbyProgressModel,
                          std::shared_ptr<IAudioManager> audioManager);

    /// The puzzle that was selected when the library came up; empty when there was none.
    std::string LastOpenedPuzzleId;

    Task<> Init(Handle<LobbyLibraryView> lobbyLibraryView);
    void SubscribeEvents();
    Task<> Dispose();
    void UnsubscribeEvents() { subscriptions_.Clear(); }

    /// Ends when the journey bar has come to rest.
    Task<> WaitForProgressBarUpdate(bool onlyInitialize) const;
    void UpdateLibraryView() const { InitializeCarousel(true); }
    void InitializeCarousel(bool isUpdateScrollItems = false) const;
    /// The game's name, the words for having finished everything, and the two tabs' labels.
    std::array<std::string, 4> SetLocalization() const;

    LobbyBottomPanelPresenter& BottomPanelPresenter() const { return *bottomPanelPresenter_; }
    SelectedPuzzleController& GetSelectedPuzzleController() const { return *selectedPuzzleController_; }

private:
    void PuzzleImproveStarted() const;
    void OpenPuzzleCompleted(const std::string& puzzleId) const;
    /// Keeps the step for as long as it runs.
    Task<> ShowPuzzleCompletedAsync(std::shared_ptr<ILobbyPopUpAnimationCaller> step, CancellationToken token) const;
    /// `change` is 1 for a window that has opened, and -1 for one that has closed.
    void CountImportantWindow(Route route, int change);

    std::shared_ptr<LobbyBottomPanelPresenter> bottomPanelPresenter_;
    std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel_;
    std::shared_ptr<INavigation> navigation_;
    std::shared_ptr<IAnalytics> analytics_;
    std::shared_ptr<IL12> l12_;
    std::shared_ptr<GlobalLobbyTutorialModel> globalLobbyTutorialModel_;
    std::shared_ptr<SelectedPuzzleController> selectedPuzzleController_;
    std::shared_ptr<LobbyProgressBarPresenter> lobbyProgressBarPresenter_;
    CancellationSource lobbyViewLifetimeCancellationSource_;
    Handle<LobbyLibraryView> lobbyLibraryView_;
    int importantWindowsOpensCount_ = 0;
    Subscriptions subscriptions_;
};

}  // namespace quillon
