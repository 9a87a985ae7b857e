/*
 * Reports newly received puzzles to analytics, first as the player's new total and then as an
 * event with their number, source and ids.
 */
#include "game/GameCommon/src/Feature/Boosters/PuzzlesHandlerService.h"

#include <fmt/ranges.h>

#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParametersNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticUserProperties.h"

namespace quillon {

void PuzzlesHandlerService::SendNewPuzzlesReceivedAnalytics(const std::vector<std::string>& puzzleNames,
                                                            const std::string& source) {
    const int amount = static_cast<int>(puzzleNames.size());
    // The amount is added here, so call this before the model counts the new puzzles. With 12
    // unlocked and the names "a" and "b", the total is 14 and the ids are "a,b".
    analytics_->SetUserProperty(AnalyticUserProperties::TotalPuzzlesUnlocked,
                                lobbyLevelsModel_->TotalPuzzlesUnlocked() + amount);
    analytics_->SendEvent(AnalyticEventNames::NewPuzzlesReceived,
                          {{AnalyticParametersNames::NewPuzzlesAmount, amount},
                           {AnalyticParametersNames::Source, source},
                           {AnalyticParametersNames::PuzzlesIds, fmt::to_string(fmt::join(puzzleNames, ","))}});
}

}  // namespace quillon
