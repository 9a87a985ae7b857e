#pragma once

#include "game/Lobby/src/Infrastructure/Catalogue/LobbyPuzzleData.h"

namespace quillon {

class Random;

/// The puzzles, drawn one by one with chances in proportion to their weights, which must be above zero.
LobbyPuzzles InWeightedOrder(const LobbyPuzzles& puzzles, Random& random);

}  // namespace quillon
