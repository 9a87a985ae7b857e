#pragma once

#include <optional>

#include "game/Lobby/src/Infrastructure/Catalogue/LobbyPuzzleData.h"

namespace quillon {

/// What the new-puzzle popup is opened with, under "Parameters".
struct ReceiveNewPuzzleParameters {
    LobbyPuzzlePtr PuzzleData;
    /// Where in the world the thumbnail starts its flight; its own place when absent.
    std::optional<Vec2> RewardPosition;
};

}  // namespace quillon
