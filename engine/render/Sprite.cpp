/*
 * Makes sprites that cover a whole texture, creating the texture first when given a bitmap.
 */
#include "engine/render/Sprite.h"

namespace quillon {

Sprite Sprite::Of(std::shared_ptr<Texture> texture, std::string name) {
    // Measured before the texture is moved from; without one, the rectangle is empty.
    const PixelRect whole{{}, texture ? texture->Size() : Vec2Int()};
    return {.texture = std::move(texture), .rect = whole, .name = std::move(name)};
}

Sprite Sprite::Of(Bitmap pixels, Filter filter, std::string name) {
    return Of(std::make_shared<Texture>(std::move(pixels), filter), std::move(name));
}

}  // namespace quillon
