/*
 * Shows a popup per puzzle, one after another, while a separate timer hands the whole list to the
 * catalogue. The two run side by side: the loop waits for each popup to close, but the unlock
 * doesn't wait for the player.
 */
#include "game/Lobby/src/Feature/PopupSteps/UnlockedPuzzlesAnimationCaller.h"

#include "engine/tasks/Waits.h"
#include "game/Lobby/src/Feature/NewPuzzles/ReceiveNewPuzzleParameters.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

Task<> UnlockedPuzzlesAnimationCaller::ShowUnlockedPuzzlesAnimationAsync(LobbyPuzzles puzzlesList,
                                                                         std::optional<Vec2> rewardPosition,
                                                                         CancellationToken token) {
    // The half second counts from here. Three puzzles are then unlocked together, even if the
    // first popup is still open.
    UnlockPuzzlesWithDelay(puzzlesList, 0.5s, token).Detach();
    for (const LobbyPuzzlePtr& puzzle : puzzlesList) {
        // A puzzle that is new to the catalogue has no thumbnail yet, and its popup would fly an empty card.
        if (!puzzle->PixelatedSprite)
            co_await lobbyLevelsModel_->UpdatePuzzleImage(lobbyLevelsModel_->GetProgressData(puzzle), true);
        co_await navigation_->NavigateAndWaitForClose(
            NavigationRoutes::ReceiveNewPuzzlePopUp,
            {.parameters = {{NavigationParams::Parameters,
                             ReceiveNewPuzzleParameters{.PuzzleData = puzzle, .RewardPosition = rewardPosition}}},
             .popupLayer = PopupLayer::Top});
    }
}

// The list is taken by value because the detached task can outlast its caller, for example when a
// lone popup closes within the delay.
Task<> UnlockedPuzzlesAnimationCaller::UnlockPuzzlesWithDelay(LobbyPuzzles puzzlesList, Seconds delay,
                                                              CancellationToken token) {
    co_await Delay(delay, token);
    lobbyLevelsModel_->UnlockNewPuzzles(puzzlesList);
}

}  // namespace quillon
