/*
 * Sets the player's place on the journey once, from the number of puzzle parts completed so far. A
 * key in the preferences marks the work as done, also for a new user, whose progression is left as
 * it is.
 */
#include "game/SplashModule/src/Feature/Commands/MigrationCommand.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace quillon {

Task<> MigrationCommand::ExecuteAsync(CancellationToken cancellationToken) {
    if (cancellationToken.IsCancelled() || preferences_->HasKey(MigrationKey)) co_return;
    if (userProfile_->IsUserNewlyCreated()) {
        // Or the next launch would set the journey back, and a reward would be granted twice.
        MarkDone();
        co_return;
    }

    GenericPuzzlesProgression progression = userProfile_->GetGenericPuzzlesProgression();
    const int levelOrder = GetCurrentJourneyProgress(progression).levelOrder;
    progression.previousLevel = levelOrder;
    progression.currentLevel = levelOrder;
    userProfile_->SetGenericPuzzlesProgression(progression);
    // Only after the profile is set, so an exception earlier leaves the work for the next launch.
    MarkDone();
    log::Info("[Migration] migration complete, current level: {}", levelOrder);
}

const JourneyLevelData& MigrationCommand::GetCurrentJourneyProgress(
    const GenericPuzzlesProgression& progression) const {
    const auto& journey = journeyLevelCollection_->JourneyLevels();
    // Must come before the clamp below, whose upper bound would be 0 and lie under the lower bound
    // of 1.
    if (journey.empty()) throw std::runtime_error("The journey has no checkpoints");

    std::ptrdiff_t completed = 0;
    for (const PuzzleProgress& puzzle : progression.puzzlesProgresses) {
        completed += std::ranges::count_if(puzzle.partLevelProgress, &PuzzleLevelProgress::isComplete);
    }
    // With 5 checkpoints, 0 or 1 completed parts give the first, 3 the third and 9 the last.
    return *journey[std::clamp<std::ptrdiff_t>(completed, 1, std::ssize(journey)) - 1];
}

void MigrationCommand::MarkDone() {
    preferences_->SetInt(MigrationKey, 1);
    preferences_->Save();
}

}  // namespace quillon
