#pragma once

#include <vector>

#include "tools/content/src/pictures/PicturePalette.h"
#include "tools/content/src/pictures/RasterImage.h"

namespace quillon {

/// A square of cells in a few flat colours, a whole number of levels wide.
struct PixelPicture {
    int side = 0;
    std::vector<Pixel> palette;
    std::vector<int> cells;  ///< Places in `palette`, in reading order.

    RasterImage ToImage(int pixelsPerCell) const;
};

/// Gives each cell the palette's colour that covers most of it. A speck, which is a cell with no neighbour of its
/// colour within its level, takes a neighbour's colour unless it is an accent. `samples` is square, and its side a
/// multiple of `side`.
PixelPicture Pixelate(const RasterImage& samples, int side, const PicturePalette& palette);

}  // namespace quillon
