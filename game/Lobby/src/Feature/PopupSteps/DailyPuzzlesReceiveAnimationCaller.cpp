/*
 * Gathers catalogue data for the collected puzzle ids into one flat list and hands it to the base
 * class, which opens a popup for each. With no data the step ends without showing anything.
 */
#include "game/Lobby/src/Feature/PopupSteps/DailyPuzzlesReceiveAnimationCaller.h"

#include <algorithm>
#include <iterator>

#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"

namespace quillon {

Task<> DailyPuzzlesReceiveAnimationCaller::TryShowPupUpAnimationAsync(CancellationToken token) {
    const LobbyPuzzles puzzles = GetPuzzleDataByIDs();
    if (puzzles.empty()) co_return;
    co_await ShowUnlockedPuzzlesAnimationAsync(puzzles, std::nullopt, token);
}

LobbyPuzzles DailyPuzzlesReceiveAnimationCaller::GetPuzzleDataByIDs() const {
    LobbyPuzzles puzzles;
    // The order of the pairs becomes the order of the popups; only special days pass true.
    for (const auto& [type, ids] : collectedPuzzles_)
        std::ranges::copy(lobbyLevelsModel_->GenerateNewPuzzleDataByName(ids, type == DayType::Special),
                          std::back_inserter(puzzles));
    return puzzles;
}

}  // namespace quillon
