#pragma once

#include "game/Gameplay/src/Feature/Progress/ILevelProgressSaver.h"
#include "game/Gameplay/src/Feature/Progress/ProgressionBuilder.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "game/UserProfile/src/Infrastructure/Profile/InsertedHeaderShape.h"

namespace quillon {

/// Lays a level's saved pieces back onto the field, and from then on saves every change and the win.
class ProgressionApplicator {
public:
    ProgressionApplicator(std::shared_ptr<GameStateModel> gameStateModel,
                          std::shared_ptr<GameTableModel> gameTableModel,
                          std::shared_ptr<ILevelProgressSaver> levelProgressSaver,
                          std::shared_ptr<IUserProfile> userProfile)
        : gameStateModel_(std::move(gameStateModel)),
          gameTableModel_(std::move(gameTableModel)),
          levelProgressSaver_(std::move(levelProgressSaver)),
          userProfile_(std::move(userProfile)) {}

    Event<> OnFinishGameProgressSaved;

    /// Once the board has its pieces. A saved piece that does not fit the level is left in the tray.
    void ApplyProgression();
    void Dispose();

private:
    bool TryRestore(const InsertedHeaderShape& saved) const;
    void OnTableUpdated(const Polies& movedPolies);
    void SaveWin() const;

    std::shared_ptr<GameStateModel> gameStateModel_;
    std::shared_ptr<GameTableModel> gameTableModel_;
    std::shared_ptr<ILevelProgressSaver> levelProgressSaver_;
    std::shared_ptr<IUserProfile> userProfile_;
    std::unique_ptr<ProgressionBuilder> builder_;
    Subscriptions subscriptions_;
};

}  // namespace quillon
