#pragma once

#include <memory>

#include "engine/storage/IPreferences.h"
#include "game/GameCommon/src/Infrastructure/Commands/ICommand.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/JourneyLevelCollection.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

/// Once, puts a player from before the journey on the checkpoint that matches their completed levels.
class MigrationCommand final : public ICommand {
public:
    static constexpr auto MigrationKey = "MigrationKey";

    MigrationCommand(std::shared_ptr<IUserProfile> userProfile,
                     std::shared_ptr<JourneyLevelCollection> journeyLevelCollection,
                     std::shared_ptr<IPreferences> preferences)
        : userProfile_(std::move(userProfile)),
          journeyLevelCollection_(std::move(journeyLevelCollection)),
          preferences_(std::move(preferences)) {}

    Task<> ExecuteAsync(CancellationToken cancellationToken) override;

private:
    /// Throws when the journey is empty.
    const JourneyLevelData& GetCurrentJourneyProgress(const GenericPuzzlesProgression& progression) const;
    void MarkDone();

    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<JourneyLevelCollection> journeyLevelCollection_;
    std::shared_ptr<IPreferences> preferences_;
};

}  // namespace quillon
