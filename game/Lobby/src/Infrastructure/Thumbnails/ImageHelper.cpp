/*
 * Cuts a picture into pieces for the levels, recolours their pixels in place and builds sprites
 * from them. The sprites are made from copies of the pixels, so recolouring has to come before
 * ToSprite or ToPartialSprite to be seen.
 */
#include "game/Lobby/src/Infrastructure/Thumbnails/ImageHelper.h"

#include <algorithm>

namespace quillon::ImageHelper {

namespace {

SplitImageData CutPiece(const Sprite& sprite, PixelRect block, SplitImagePosition position) {
    // The cut is taken in texture coordinates, hence the sprite's own corner is added, while the
    // piece keeps its offset within the sprite.
    const Bitmap cut = sprite.texture->Read().Cut({sprite.rect.corner + block.corner, block.size});
    SplitImageData piece{.Pixels = std::vector<Color>(cut.Pixels().size()),
                         .Offset = block.corner,
                         .Size = block.size,
                         .Position = position};
    std::ranges::transform(cut.Pixels(), piece.Pixels.begin(), &Pixel::ToColor);
    return piece;
}

Bitmap ToBitmap(const SplitImageData& piece) {
    std::vector<Pixel> pixels(piece.Pixels.size());
    std::ranges::transform(piece.Pixels, pixels.begin(), &Pixel::From);
    return {piece.Size, std::move(pixels)};
}

bool CellsFit(int start, int cell, int count, int length) {
    // The product is taken in 64 bits so that large cells cannot overflow. A start of 2 with 3
    // cells of 10 needs a length of at least 32.
    return start >= 0 && cell > 0 && count > 0 && start + std::int64_t{cell} * count <= length;
}

}  // namespace

std::vector<SplitImageData> SplitIntoPieces(const Sprite& sprite, int columnCount, int rowCount, int levelsCount,
                                            std::span<const int> cellSize, std::span<const int> offset) {
    // A single level takes the whole sprite, so its cell size and offset are not read.
    if (levelsCount == 1) return {CutPiece(sprite, {.size = sprite.rect.size}, SplitImagePosition::None)};
    // A layout that is incomplete or does not fit gives no pieces at all, which callers must
    // expect.
    if (cellSize.size() < 2 || offset.size() < 2) return {};
    const Vec2Int cell(cellSize[0], cellSize[1]);
    const Vec2Int origin(offset[0], offset[1]);
    if (!CellsFit(origin.x, cell.x, columnCount, sprite.rect.size.x) ||
        !CellsFit(origin.y, cell.y, rowCount, sprite.rect.size.y)) {
        return {};
    }

    std::vector<SplitImageData> pieces;
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            const auto position = GetImagePartPosition(column, row, columnCount - 1, rowCount == 1 || columnCount == 1);
            // Pieces are stored row by row. With origin (1, 2) and cells of 10 by 8, column 1 of
            // row 1 starts at (11, 10).
            pieces.push_back(CutPiece(sprite, {origin + Vec2Int(column, row) * cell, cell}, position));
        }
    }
    return pieces;
}

SplitImagePosition GetImagePartPosition(int indexX, int indexY, int lastColumnIndex, bool isOneRowOrColumn) {
    using enum SplitImagePosition;
    if (isOneRowOrColumn) return None;
    const auto row = indexY == 0 ? Top : Bottom;
    if (indexX == 0) return row | Right;
    return row | (indexX == lastColumnIndex ? Left : Middle);
}

Sprite ToSprite(std::span<const SplitImageData> pieces) {
    Vec2Int size{};
    // The picture reaches to the farthest piece: offsets (1, 2) and (11, 2) with size 10 by 8 give
    // 21 by 10. A margin beyond the last piece is therefore lost.
    for (const auto& piece : pieces) size = glm::max(size, piece.Offset + piece.Size);
    Bitmap picture(size);
    for (const auto& piece : pieces) picture.Paste(piece.Offset, ToBitmap(piece));
    return Sprite::Of(std::move(picture), Filter::Nearest);
}

Sprite ToPartialSprite(const SplitImageData& piece) {
    return Sprite::Of(ToBitmap(piece), Filter::Nearest);
}

void SetGrayScale(std::span<Color> pixels, float contrastScaler, float alpha) {
    // The three factors add up to the scaler, so at 0.5 white becomes a grey of 0.5.
    const float red = contrastScaler * 0.299F;
    const float green = contrastScaler * 0.587F;
    const float blue = contrastScaler * 0.114F;
    for (Color& pixel : pixels) {
        // Clear pixels stay clear; otherwise the new alpha would make the background visible.
        if (pixel.a == 0) continue;
        const float grey = red * pixel.r + green * pixel.g + blue * pixel.b;
        pixel = {grey, grey, grey, alpha};
    }
}

void ToSolidGray(std::span<Color> pixels) {
    for (Color& pixel : pixels) {
        if (pixel.a != 0) pixel = {0.5F, 0.5F, 0.5F, 0.5F};
    }
}

void ToTransparent(std::span<Color> pixels) {
    // The colours stay, but the two grey functions will skip these pixels from now on.
    for (Color& pixel : pixels) pixel.a = 0;
}

}  // namespace quillon::ImageHelper
