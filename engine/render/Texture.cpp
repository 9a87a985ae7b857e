/*
 * Keeps a texture's pixels until a renderer takes them. A readable texture holds one bitmap and a
 * block around its changes; any other holds a queue of patches. `Write` feeds either, and
 * `TakePatches` turns both into patches to upload.
 */
#include "engine/render/Texture.h"

#include <stdexcept>
#include <utility>

namespace quillon {

Texture::Texture(Bitmap pixels, Options options) : size_(pixels.Size()), options_(options) {
    if (options_.readable) {
        pixels_ = std::move(pixels);
    } else {
        patches_.push_back({{}, std::move(pixels)});
    }
}

Texture::Texture(Vec2Int size, std::function<Bitmap()> decode, Options options)
    : size_(size), options_(options), decode_(std::move(decode)) {
    options_.readable = false;
}

const Bitmap& Texture::Read() const {
    if (!options_.readable) throw std::logic_error("This texture keeps no pixels to read");
    return pixels_;
}

void Texture::Write(const Bitmap& block, Vec2Int corner) {
    ++version_;
    if (!options_.readable) {
        if (!Rect{{}, Vec2(size_)}.Contains(PixelRect{corner, block.Size()}.ToRect())) {
            throw std::out_of_range("A block of pixels does not lie within its texture");
        }
        patches_.push_back({corner, block});
        return;
    }
    pixels_.Paste(corner, block);
    // An empty block must start at the new corner, or the union would stretch to the origin. A 2 x
    // 2 write at (5, 5), then a 1 x 1 at (9, 5), gives corner (5, 5) and size (5, 2).
    if (written_ == PixelRect{}) written_.corner = corner;
    const Vec2Int from = glm::min(written_.corner, corner);
    written_ = {from, glm::max(written_.End(), corner + block.Size()) - from};
}

std::vector<Texture::Patch> Texture::TakePatches(bool all) {
    if (decode_) {
        Bitmap pixels = std::exchange(decode_, {})();
        if (pixels.Size() != size_) throw std::logic_error("A picture was decoded at another size than its own");
        // Goes in front, so that blocks written before the first draw land on top of the decoded
        // picture.
        patches_.insert(patches_.begin(), {{}, std::move(pixels)});
    }
    if (all) written_ = {{}, pixels_.Size()};
    if (const auto block = std::exchange(written_, {}); block != PixelRect{}) {
        patches_.push_back({block.corner, pixels_.Cut(block)});
    }
    return std::exchange(patches_, {});
}

}  // namespace quillon
