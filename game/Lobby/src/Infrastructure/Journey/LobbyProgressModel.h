#pragma once

#include "game/Lobby/src/Infrastructure/Journey/LobbyJourneyModel.h"

namespace quillon {

/// Whether the journey is due to move on.
class LobbyProgressModel {
public:
    explicit LobbyProgressModel(std::shared_ptr<LobbyJourneyModel> lobbyJourneyModel)
        : lobbyJourneyModel_(std::move(lobbyJourneyModel)) {}

    bool IsNewLevelReached() const { return ReachedCheckpoint() != nullptr; }

    /// The checkpoint that has been reached, whether or not the journey has moved to it yet.
    int GetActualLevel() const {
        const auto reached = ReachedCheckpoint();
        return reached ? reached->levelOrder : lobbyJourneyModel_->GetProgressLevel();
    }

private:
    std::shared_ptr<JourneyLevelData> ReachedCheckpoint() const {
        const LobbyJourneyModel& journey = *lobbyJourneyModel_;
        if (journey.PassedLevelsCount() < journey.CurrentLevel.Value() || journey.IsLastCheckpoint()) return nullptr;
        return journey.GetNextCheckpoint(journey.GetProgressLevel());
    }

    std::shared_ptr<LobbyJourneyModel> lobbyJourneyModel_;
};

}  // namespace quillon
