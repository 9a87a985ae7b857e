#pragma once

#include <cstdint>

#include "game/Lobby/src/Infrastructure/Catalogue/LobbyPuzzleData.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/JourneyLevelData.h"

namespace quillon {

enum class LobbyProgressBarItemType : std::uint8_t { None = 0, Checkpoint = 1, Reward = 2 };

/// In the whole journey, not in the stretch that the bar shows.
enum class LobbyProgressBarItemPositionStatus : std::uint8_t { Start = 0, Center = 1, End = 2 };

struct LobbyProgressBarItemData {
    LobbyProgressBarItemType Type = LobbyProgressBarItemType::None;
    LobbyProgressBarItemPositionStatus ItemPositionStatus = LobbyProgressBarItemPositionStatus::Center;
    bool IsPassed = false;
    int Level = 0;
    /// What a reward shows; without one, it shows a gift.
    LobbyPuzzlePtr PuzzleData;
    quillon::JourneyLevelData JourneyLevelData;

    bool HasPuzzleRewards() const { return !JourneyLevelData.levelReward.puzzleReward.empty(); }
    bool HasHintsRewards() const { return JourneyLevelData.levelReward.giftRewards.hints > 0; }
    bool HasAnyReward() const { return HasPuzzleRewards() || HasHintsRewards(); }
};

}  // namespace quillon
