/*
 * When a new checkpoint has been reached, waits for the journey bar's update, then asks for the
 * puzzles that the next checkpoint unlocks and passes them to the base class for one popup each.
 * The bar comes first, since its active item gives the thumbnails their starting point.
 */
#include "game/Lobby/src/Feature/PopupSteps/PuzzleReceiveAnimationCaller.h"

#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/Lobby/src/Feature/JourneyBar/LobbyProgressBarView.h"
#include "game/Lobby/src/Feature/Library/LobbyLibraryPresenter.h"
#include "game/Lobby/src/Feature/Library/LobbyLibraryView.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Lobby/src/Infrastructure/Journey/LobbyProgressModel.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParametersNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticUserProperties.h"

namespace quillon {

Task<> PuzzleReceiveAnimationCaller::TryShowPupUpAnimationAsync(CancellationToken token) {
    if (!lobbyProgressModel_->IsNewLevelReached()) co_return;
    co_await lobbyLibraryPresenter_.WaitForProgressBarUpdate(false);
    // A closing lobby lets the bar's waiters go.
    token.ThrowIfCancelled();
    // Read only after the wait and the cancellation check, as the view dies with a closing lobby
    // and the active item may have changed with the update.
    const Handle<BaseLobbyProgressBarItemView> active = lobbyLibraryView_->ProgressBarView().ActiveView().View;

    const auto checkpoint = lobbyJourneyModel_->GetNextCheckpoint(lobbyJourneyModel_->GetProgressLevel());
    if (!checkpoint) co_return;
    const LobbyPuzzles puzzles = lobbyLevelsModel_->GetUnlockedChapterPuzzles(checkpoint->levelOrder);
    if (puzzles.empty()) co_return;
    // A checkpoint that unlocks no puzzles has already returned, so it is not reported here.
    SendContentReachedAnalytics(checkpoint->levelOrder);
    co_await ShowUnlockedPuzzlesAnimationAsync(
        puzzles, active ? std::optional(active->GetNode().WorldPosition()) : std::nullopt, token);
}

void PuzzleReceiveAnimationCaller::SendContentReachedAnalytics(int levelOrder) const {
    analytics_->SetUserProperty(AnalyticUserProperties::CurrentLevel, levelOrder);
    analytics_->SendEvent(AnalyticEventNames::ContentNewLevelReached, AnalyticParametersNames::NewLevel, levelOrder);
}

}  // namespace quillon
