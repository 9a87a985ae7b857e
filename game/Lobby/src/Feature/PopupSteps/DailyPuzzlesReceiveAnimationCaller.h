#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/DailyReward/src/Infrastructure/DayData.h"
#include "game/Lobby/src/Feature/PopupSteps/UnlockedPuzzlesAnimationCaller.h"

namespace quillon {

/// Presents the puzzles that the daily reward has just given and the catalogue lacks: the common ones first, then
/// the limited one.
class DailyPuzzlesReceiveAnimationCaller final : public UnlockedPuzzlesAnimationCaller {
public:
    /// Puzzle ids by the kind of day, in the order in which they are to be shown.
    using CollectedPuzzles = std::vector<std::pair<DayType, std::vector<std::string>>>;

    DailyPuzzlesReceiveAnimationCaller(std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel,
                                       std::shared_ptr<INavigation> navigation, CollectedPuzzles collectedPuzzles)
        : UnlockedPuzzlesAnimationCaller(std::move(navigation), std::move(lobbyLevelsModel)),
          collectedPuzzles_(std::move(collectedPuzzles)) {}

    Task<> TryShowPupUpAnimationAsync(CancellationToken token) override;

private:
    LobbyPuzzles GetPuzzleDataByIDs() const;

    CollectedPuzzles collectedPuzzles_;
};

}  // namespace quillon
