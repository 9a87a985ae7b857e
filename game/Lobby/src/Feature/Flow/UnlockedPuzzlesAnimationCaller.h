#pragma once

#include <memory>
#include <optional>

#include "game/Lobby/src/Feature/Flow/ILobbyPopUpAnimationCaller.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"

namespace quillon {

class INavigation;

/// A step that shows puzzles the player has just received, one popup each, and adds them to the catalogue while
/// the first one plays.
class UnlockedPuzzlesAnimationCaller : public ILobbyPopUpAnimationCaller, public TaskOwner {
protected:
    static constexpr std::chrono::milliseconds UnlockDelay{500};

    UnlockedPuzzlesAnimationCaller(INavigation& navigation, std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel)
        : navigation_(&navigation), lobbyLevelsModel_(std::move(lobbyLevelsModel)) {}

    /// The popups do not answer the token; the catalogue's update does.
    Task<> ShowUnlockedPuzzlesAnimationAsync(LobbyPuzzles puzzlesList, std::optional<Vec2> rewardPosition,
                                             CancellationToken token);
    Task<> UnlockPuzzlesWithDelay(LobbyPuzzles puzzlesList, std::chrono::milliseconds delay, CancellationToken token);

    /// It outlives every step.
    INavigation* navigation_;
    std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel_;
};

}  // namespace quillon
