#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry/Geometry.h"

namespace quillon {

/// What a checkpoint of the journey can give.
enum class RewardType : std::uint8_t { Hint = 0 };

struct LobbyProgressRewardGiverItem {
    quillon::RewardType RewardType = RewardType::Hint;
    int Amount = 0;
    /// In the world: where the gift opens, usually the journey bar's checkpoint.
    Vec2 AnimationStartPosition{};
};

struct LobbyProgressRewardGiverData {
    std::vector<LobbyProgressRewardGiverItem> Items;
    /// The `levelOrder` of the checkpoint whose gift this is. It is saved as received in the same frame as the grant,
    /// so that a game that stops before the popup has closed does not give the gift twice; 0 saves nothing.
    int Checkpoint = 0;
};

}  // namespace quillon
