#pragma once

#include <string_view>

#include "game/Lobby/src/Infrastructure/Catalogue/LobbyPuzzleData.h"

namespace quillon {

/// Picks at most `count` puzzles to play after the improved one, from `incomplete` in its order: one of the same
/// difficulty and one a step away, of those whose tile picture has come. With fewer than `count` + 1 puzzles, all
/// are taken; when none fits, the first ones; when only one fits, the first
/// other one that is not the current one joins it.
LobbyPuzzles PickImproveProposals(const LobbyPuzzles& incomplete, std::string_view currentId, int difficulty,
                                  int count);

}  // namespace quillon
