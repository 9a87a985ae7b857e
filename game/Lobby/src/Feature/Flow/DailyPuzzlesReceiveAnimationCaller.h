/*
 * Turns the puzzle ids collected from the calendar into lobby puzzles, gathers them in one list
 * and passes that to the base class, which shows them. The ids are kept by day type, and that type
 * decides how their puzzles are generated.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/DailyReward/src/Infrastructure/DayData.h"
#include "game/Lobby/src/Feature/Flow/UnlockedPuzzlesAnimationCaller.h"

namespace quillon {

/// Shows the puzzles that the calendar has just handed out, those of ordinary days first.
class DailyPuzzlesReceiveAnimationCaller final : public UnlockedPuzzlesAnimationCaller {
public:
    using CollectedPuzzles = std::map<DayType, std::vector<std::string>>;

    DailyPuzzlesReceiveAnimationCaller(std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel, INavigation& navigation,
                                       CollectedPuzzles collectedPuzzles)
        : UnlockedPuzzlesAnimationCaller(navigation, std::move(lobbyLevelsModel)),
          collectedPuzzles_(std::move(collectedPuzzles)) {}

    Task<> TryShowPupUpAnimationAsync(CancellationToken token) override {
        LobbyPuzzles puzzles;
        // The map runs in the order of DayType's values, so the order of the tiles rests on how
        // that enum is declared.
        for (const auto& [type, ids] : collectedPuzzles_) {
            const LobbyPuzzles offered = lobbyLevelsModel_->GenerateNewPuzzleDataByName(ids, type == DayType::Special);
            puzzles.insert(puzzles.end(), offered.begin(), offered.end());
        }
        // Ids that yield no puzzle end the step at once, without an empty popup.
        if (puzzles.empty()) return {};
        return ShowUnlockedPuzzlesAnimationAsync(std::move(puzzles), std::nullopt, std::move(token));
    }

private:
    CollectedPuzzles collectedPuzzles_;
};

}  // namespace quillon
