#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace quillon {

/// Packs small pictures into shared textures, so that they can be drawn in one call.
class SpriteAtlas {
public:
    static constexpr int PageSide = 1024;

    /// A picture too large to share a page gets a texture of its own. Neither can be read back.
    Sprite Add(Bitmap picture);
    /// Whether a picture of that size shares a page.
    static bool Fits(Vec2Int size);

private:
    struct Shelf {
        std::shared_ptr<Texture> page;
        PixelRect free;
    };

    Shelf& ShelfFor(Vec2Int cell);

    std::vector<Shelf> shelves_;
};

}  // namespace quillon
