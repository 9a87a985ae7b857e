#include "engine/render/SpriteAtlas.h"

#include <algorithm>

namespace quillon {
namespace {

constexpr int MipLevels = 3;
/// One pixel of the smallest copy. Cells lie on this grid with a gutter as wide, so no copy mixes two pictures.
constexpr int Grid = 1 << MipLevels;
constexpr int LargestCell = SpriteAtlas::PageSide / 2;

Vec2Int CellOf(Vec2Int size) {
    return (size + (Grid - 1)) / Grid * Grid + 2 * Grid;
}

/// The picture with its edges repeated outward.
Bitmap WithGutter(const Bitmap& picture, Vec2Int cell) {
    Bitmap padded(cell);
    for (int y = 0; y < cell.y; ++y) {
        const auto from = picture.Row(std::clamp(y - Grid, 0, picture.Height() - 1));
        const auto to = padded.Row(y);
        std::ranges::fill(to.first(Grid), from.front());
        std::fill(std::ranges::copy(from, to.begin() + Grid).out, to.end(), from.back());
    }
    return padded;
}

}  // namespace

bool SpriteAtlas::Fits(Vec2Int size) {
    const Vec2Int cell = CellOf(size);
    return std::max(cell.x, cell.y) <= LargestCell;
}

Sprite SpriteAtlas::Add(Bitmap picture) {
    if (!Fits(picture.Size())) {
        return Sprite::Of(std::make_shared<Texture>(std::move(picture), Texture::Options{.readable = false}));
    }
    const Vec2Int cell = CellOf(picture.Size());
    auto& [page, free] = ShelfFor(cell);
    page->Write(WithGutter(picture, cell), free.corner);
    Sprite sprite{.texture = page, .rect = {free.corner + Grid, picture.Size()}};
    free.corner.x += cell.x;
    free.size.x -= cell.x;
    return sprite;
}

SpriteAtlas::Shelf& SpriteAtlas::ShelfFor(Vec2Int cell) {
    Shelf* lowest = nullptr;
    for (Shelf& shelf : shelves_) {
        const Vec2Int room = shelf.free.size;
        if (room.x >= cell.x && room.y >= cell.y && (!lowest || room.y < lowest->free.size.y)) lowest = &shelf;
    }
    if (!lowest) {
        const Vec2Int size(PageSide);
        lowest = &shelves_.emplace_back(std::make_shared<Texture>(size, Texture::Options{.mipLevels = MipLevels}),
                                        PixelRect{{}, size});
    }

    // What lies above the cell becomes a shelf of its own.
    const auto index = lowest - shelves_.data();
    const Shelf above{lowest->page, {lowest->free.corner + Vec2Int(0, cell.y), lowest->free.size - Vec2Int(0, cell.y)}};
    lowest->free.size.y = cell.y;
    if (above.free.size.y > 0) shelves_.push_back(above);
    return shelves_[index];
}

}  // namespace quillon
