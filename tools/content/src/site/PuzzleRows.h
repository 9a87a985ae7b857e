#pragma once

#include <span>
#include <string>

#include "tools/content/src/BuiltPuzzle.h"

namespace quillon {

/// The JSON of "PuzzleCollection".
std::string PuzzleRows(std::span<const BuiltPuzzle> puzzles);

/// The JSON of "LevelCollection". The tutorial's colours come in its palette's order; every other level begins with
/// the colour that has the fewest pieces.
std::string LevelRows(const BuiltPuzzle& tutorial, std::span<const BuiltPuzzle> puzzles);

}  // namespace quillon
