#pragma once

#include <optional>

#include "engine/core/geometry/Geometry.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyPuzzleData.h"

namespace quillon {

/// A puzzle that the player has just been given.
struct ReceiveNewPuzzleParameters {
    LobbyPuzzlePtr PuzzleData;
    /// In the world: where its thumbnail starts to fly. Without it, from the popup's own place.
    std::optional<Vec2> RewardPosition;
};

}  // namespace quillon
