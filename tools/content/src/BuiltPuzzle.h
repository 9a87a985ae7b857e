#pragma once

#include <vector>

#include "tools/content/src/levels/CutLevel.h"
#include "tools/content/src/pictures/PixelPicture.h"
#include "tools/content/src/pictures/Rasteriser.h"
#include "tools/content/src/sources/PuzzleSource.h"

namespace quillon {

/// The side of a final picture, in pixels.
inline constexpr int FinalPictureSize = 864;

struct BuiltPuzzle {
    PuzzleSource source;
    Drawing finalPicture;
    PixelPicture pixels;
    std::vector<CutLevel> levels;  ///< In reading order.
};

/// Draws both pictures and cuts the levels. It depends on no other puzzle, so adding one changes nobody's saves.
BuiltPuzzle BuildPuzzle(const PuzzleSource& source, Rasteriser& rasteriser);

}  // namespace quillon
