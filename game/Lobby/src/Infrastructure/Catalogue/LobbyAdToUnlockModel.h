#pragma once

#include "engine/tasks/Task.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyPuzzleData.h"

namespace quillon {

class IAdRewardedController;
class IUserProfile;
class LobbyLevelsModel;

/// Unlocks a puzzle by rewarded videos, counting each one watched in its saved progress.
class LobbyAdToUnlockModel : public TaskOwner {
public:
    static constexpr auto Placement = "unlockPuzzle";

    /// Shows one video. With the reward the count goes up, and becomes -1 once it reaches what the puzzle asks; the
    /// catalogue and the puzzle's tiles follow. Without the reward nothing is written. A profile that cannot be read
    /// or written fails the task.
    Task<> ShowAdToUnlockPuzzle(LobbyPuzzlePtr puzzleData, std::shared_ptr<IUserProfile> userProfile,
                                std::shared_ptr<IAdRewardedController> rewarded,
                                std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel);
};

}  // namespace quillon
