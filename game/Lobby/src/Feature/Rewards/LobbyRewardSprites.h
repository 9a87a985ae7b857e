#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "game/Lobby/src/Feature/Rewards/LobbyProgressRewardGiverData.h"

namespace quillon {

/// The built-in sprite of each kind of reward, as the reward popup shows it.
struct LobbyRewardSprites {
    static constexpr std::array<std::pair<RewardType, std::string_view>, 1> Rewards{{{RewardType::Hint, "icons/hint"}}};

    /// Empty when the kind has none.
    static std::string_view GetRewardSprite(RewardType rewardType) {
        for (const auto& [type, sprite] : Rewards) {
            if (type == rewardType) return sprite;
        }
        return {};
    }
};

}  // namespace quillon
