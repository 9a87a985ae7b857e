#pragma once

#include "game/Configurations/src/Infrastructure/Consumers/ConfigurationSettings.h"

namespace quillon {

/// The game's tuning. A flag is on only when it is 1.
struct GameSettings : ConfigurationSettings<GameSettings> {
    /// Hints for one rewarded video.
    int hintRewardByADS = 0;
    /// Hints for finishing the tutorial.
    int hintStartBalance = 0;
    int hintOnlyOnePiece = 0;
    int newLabelsPuzzlesDurationSec = 0;
    int gameplayFlowColorByColor = 0;
    int gameplayProgressionInsteadColorChoose = 0;
    int continueToPlayPopupAvailable = 0;
    int dailyRewardsIsActive = 0;
    /// Completed levels before the daily reward opens.
    int dailyRewardUnlockLevel = 0;
    /// The percentage of the field's dividers that is shown. It may lie outside 0 to 100.
    int gameplayDividersShare = 0;

    std::string ConfigName() const override { return "GameSettings"; }

    bool GameplayFlowColorByColor() const { return gameplayFlowColorByColor == 1; }
    bool GameplayProgressionInsteadColorChoose() const { return gameplayProgressionInsteadColorChoose == 1; }
    bool ContinueToPlayPopupAvailable() const { return continueToPlayPopupAvailable == 1; }
    bool IsDailyRewardsFeatureActive() const { return dailyRewardsIsActive == 1; }
};
BOOST_DESCRIBE_STRUCT(GameSettings, (),
                      (hintRewardByADS, hintStartBalance, hintOnlyOnePiece, newLabelsPuzzlesDurationSec,
                       gameplayFlowColorByColor, gameplayProgressionInsteadColorChoose, continueToPlayPopupAvailable,
                       dailyRewardsIsActive, dailyRewardUnlockLevel, gameplayDividersShare))

}  // namespace quillon
