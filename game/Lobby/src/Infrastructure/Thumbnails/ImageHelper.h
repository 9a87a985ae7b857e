#pragma once

#include <span>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/Lobby/src/Infrastructure/Thumbnails/SplitImageData.h"

namespace quillon::ImageHelper {

/// Whole rows of cells, from the bottom left; the picture of a single level stays in one piece. `cellSize` and
/// `offset` hold two numbers each. There are no pieces when the grid is empty or does not lie inside the picture.
std::vector<SplitImageData> SplitIntoPieces(const Sprite& sprite, int columnCount, int rowCount, int levelsCount,
                                            std::span<const int> cellSize, std::span<const int> offset);
SplitImagePosition GetImagePartPosition(int indexX, int indexY, int lastColumnIndex, bool isOneRowOrColumn);

/// Each piece at its offset, on a transparent ground. There must be one at least.
Sprite ToSprite(std::span<const SplitImageData> pieces);
Sprite ToPartialSprite(const SplitImageData& piece);

/// Greys every colour that is not fully transparent, and gives it that alpha.
void SetGrayScale(std::span<Color> pixels, float contrastScaler, float alpha);
/// Leaves a faint silhouette.
void ToSolidGray(std::span<Color> pixels);
void ToTransparent(std::span<Color> pixels);

}  // namespace quillon::ImageHelper
