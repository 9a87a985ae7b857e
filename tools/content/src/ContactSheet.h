#pragma once

#include <span>
#include <string>

#include "tools/content/src/BuiltPuzzle.h"

namespace quillon {

/// A PNG that shows each puzzle's final picture, pixel picture and pieces side by side, with its figures.
/// `rasteriser` is the one that drew the puzzles.
std::string DrawContactSheet(std::span<const BuiltPuzzle> puzzles, Rasteriser& rasteriser);

}  // namespace quillon
