/*
 * Opens one popup after another for the received puzzles while a detached timer adds them all to
 * the catalogue.
 */
#include "game/Lobby/src/Feature/Flow/UnlockedPuzzlesAnimationCaller.h"

#include "engine/tasks/Waits.h"
#include "game/Lobby/src/Feature/Flow/ReceiveNewPuzzleParameters.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

Task<> UnlockedPuzzlesAnimationCaller::ShowUnlockedPuzzlesAnimationAsync(LobbyPuzzles puzzlesList,
                                                                         std::optional<Vec2> rewardPosition,
                                                                         CancellationToken token) {
    // Started before the loop, since the first await below would otherwise hold the timer back
    // until that popup closed. Three puzzles are thus unlocked together after 500 ms, not one per
    // popup.
    UnlockPuzzlesWithDelay(puzzlesList, UnlockDelay, token).Detach();
    for (const auto& puzzle : puzzlesList) {
        co_await navigation_->NavigateAndWaitForClose(
            NavigationRoutes::ReceiveNewPuzzlePopUp,
            {.parameters = {{NavigationParams::Parameters, ReceiveNewPuzzleParameters{puzzle, rewardPosition}}},
             .popupLayer = PopupLayer::Top});
    }
}

// The list is taken by value because this coroutine runs detached and may outlast its caller.
Task<> UnlockedPuzzlesAnimationCaller::UnlockPuzzlesWithDelay(LobbyPuzzles puzzlesList, std::chrono::milliseconds delay,
                                                              CancellationToken token) {
    // A cancellation during the wait leaves the catalogue untouched.
    co_await Delay(delay, token);
    lobbyLevelsModel_->UnlockNewPuzzles(puzzlesList);
}

}  // namespace quillon
