#pragma once

#include <memory>
#include <optional>

#include "engine/core/Time.h"
#include "engine/core/geometry/Geometry.h"
#include "engine/tasks/TaskOwner.h"
#include "game/Lobby/src/Feature/Flow/ILobbyPopUpAnimationCaller.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyPuzzleData.h"

namespace quillon {

class INavigation;
class LobbyLevelsModel;

/// A step that presents puzzles the player has just gained, one popup each, and makes them the player's.
class UnlockedPuzzlesAnimationCaller : public ILobbyPopUpAnimationCaller, public TaskOwner {
protected:
    UnlockedPuzzlesAnimationCaller(std::shared_ptr<INavigation> navigation,
                                   std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel)
        : navigation_(std::move(navigation)), lobbyLevelsModel_(std::move(lobbyLevelsModel)) {}

    /// The puzzles join the catalogue half a second after the first popup opens, unless the token is cancelled
    /// first. `rewardPosition` is in the world: where each thumbnail starts to fly.
    Task<> ShowUnlockedPuzzlesAnimationAsync(LobbyPuzzles puzzlesList, std::optional<Vec2> rewardPosition,
                                             CancellationToken token);
    Task<> UnlockPuzzlesWithDelay(LobbyPuzzles puzzlesList, Seconds delay, CancellationToken token);

    std::shared_ptr<INavigation> navigation_;
    std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel_;
};

}  // namespace quillon
