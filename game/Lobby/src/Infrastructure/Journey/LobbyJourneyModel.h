#pragma once

#include <memory>

#include "game/ProjectItems/src/Infrastructure/Rewards/JourneyLevelData.h"
#include "game/Tarnwell.Core/src/Infrastructure/Events/ReactiveProperty.h"

namespace quillon {

class IUserProfile;
class JourneyLevelCollection;

/// Where the player stands among the checkpoints. A level here is a checkpoint's `levelOrder`; the player has the
/// puzzles of every checkpoint up to and including the current one.
class LobbyJourneyModel {
public:
    LobbyJourneyModel(std::shared_ptr<IUserProfile> userProfile,
                      std::shared_ptr<JourneyLevelCollection> journeyRewardCollection)
        : userProfile_(std::move(userProfile)), journeyRewardCollection_(std::move(journeyRewardCollection)) {}

    /// 0 until `Init`.
    ReactiveProperty<int> CurrentLevel;

    /// Puts a new player at the first checkpoint.
    void Init();

    /// As saved.
    int GetProgressLevel() const;
    int GetPreviousProgressLevel() const;
    /// Levels won, in all puzzles.
    int PassedLevelsCount() const;
    bool IsLastCheckpoint() const;
    /// Null after the last; the first after one that the journey does not have.
    std::shared_ptr<JourneyLevelData> GetNextCheckpoint(int currentId) const;
    /// Null for one that the journey does not have.
    std::shared_ptr<JourneyLevelData> GetCheckpoint(int levelOrder) const;

    /// Moves on by one checkpoint, if there is one, and saves that.
    void SetNextLevel();

private:
    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<JourneyLevelCollection> journeyRewardCollection_;
};

}  // namespace quillon
