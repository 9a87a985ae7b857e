#pragma once

#include "engine/scene/Handle.h"
#include "game/Lobby/src/Feature/PopupSteps/UnlockedPuzzlesAnimationCaller.h"

namespace quillon {

class IAnalytics;
class LobbyJourneyModel;
class LobbyLibraryPresenter;
class LobbyLibraryView;
class LobbyProgressModel;

/// Moves the journey bar on to a checkpoint that has been reached, and presents the puzzles that it brings, each
/// flying from the bar.
class PuzzleReceiveAnimationCaller final : public UnlockedPuzzlesAnimationCaller {
public:
    /// The library's presenter outlives the step.
    PuzzleReceiveAnimationCaller(std::shared_ptr<LobbyJourneyModel> lobbyJourneyModel,
                                 std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel,
                                 std::shared_ptr<INavigation> navigation, std::shared_ptr<IAnalytics> analytics,
                                 std::shared_ptr<LobbyProgressModel> lobbyProgressModel,
                                 const LobbyLibraryPresenter& lobbyLibraryPresenter,
                                 Handle<LobbyLibraryView> lobbyLibraryView)
        : UnlockedPuzzlesAnimationCaller(std::move(navigation), std::move(lobbyLevelsModel)),
          analytics_(std::move(analytics)),
          lobbyProgressModel_(std::move(lobbyProgressModel)),
          lobbyLibraryPresenter_(lobbyLibraryPresenter),
          lobbyLibraryView_(std::move(lobbyLibraryView)),
          lobbyJourneyModel_(std::move(lobbyJourneyModel)) {}

    Task<> TryShowPupUpAnimationAsync(CancellationToken token) override;

private:
    void SendContentReachedAnalytics(int levelOrder) const;

    std::shared_ptr<IAnalytics> analytics_;
    std::shared_ptr<LobbyProgressModel> lobbyProgressModel_;
    const LobbyLibraryPresenter& lobbyLibraryPresenter_;
    /// Dies with a lobby that closes meanwhile.
    Handle<LobbyLibraryView> lobbyLibraryView_;
    std::shared_ptr<LobbyJourneyModel> lobbyJourneyModel_;
};

}  // namespace quillon
