#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/content/src/levels/LevelCells.h"
#include "tools/content/src/pictures/PixelPicture.h"

namespace quillon {

/// One block of a pixel picture, and the pieces that it is cut into.
struct CutLevel {
    std::string id;
    std::vector<Pixel> colours;               ///< Those that the block uses, in the palette's order.
    std::array<int, LevelCellCount> cells{};  ///< Places in `colours`.
    std::vector<CellSet> pieces;

    int ColourOf(const CellSet& piece) const { return cells[piece.front()]; }
};

/// The block at `index` in reading order, with no id and no pieces yet.
CutLevel LevelOf(const PixelPicture& picture, int index);

}  // namespace quillon
