/*
 * Opens the completion popup for one puzzle if the catalogue knows it and all its levels are done,
 * passing along the world position of the second tab's target. The step ends when that popup
 * closes.
 */
#include "game/Lobby/src/Feature/PopupSteps/PuzzleCompletedAnimationCaller.h"

#include "game/Lobby/src/Feature/Rewards/AnimationPopupData.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

Task<> PuzzleCompletedAnimationCaller::TryShowPupUpAnimationAsync(CancellationToken /*token*/) {
    // An empty id means there is no puzzle to present, so the catalogue isn't asked.
    if (puzzleId_.empty()) co_return;
    const auto puzzle = lobbyLevelsModel_->GetPuzzleData(puzzleId_);
    if (!puzzle || !puzzle->IsAllLevelsDone()) co_return;
    // The screen and the world share one space.
    const AnimationPopupData data(buttons_[1]->Target().WorldPosition(), nullptr);
    co_await navigation_->NavigateAndWaitForClose(
        NavigationRoutes::CompletePuzzlePopup,
        {.parameters = {{NavigationParams::PuzzleId, puzzleId_}, {NavigationParams::AnimationPopupData, data}},
         .popupLayer = PopupLayer::Top});
}

}  // namespace quillon
