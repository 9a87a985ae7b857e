#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "game/DailyReward/src/Infrastructure/DayData.h"

namespace quillon {

struct DayRewardSpriteConfiguration {
    DayRewardType RewardType = DayRewardType::Hint;
    Sprite Sprite;
};

/// The icon of each kind of reward that a day slot shows.
struct DayViewConfiguration {
    std::vector<DayRewardSpriteConfiguration> DayRewardSpriteConfigurations;

    /// Of the first entry of that kind; an empty sprite when there is none.
    quillon::Sprite SpriteOf(DayRewardType type) const {
        for (const auto& entry : DayRewardSpriteConfigurations) {
            if (entry.RewardType == type) return entry.Sprite;
        }
        return {};
    }
};

}  // namespace quillon
