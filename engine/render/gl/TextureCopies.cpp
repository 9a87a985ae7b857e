/*
 * Keeps one GL texture for each `Texture` that has been bound, found by its address. `Bind` makes
 * the copy on first use, uploads whatever `TakePatches` hands over, as single bytes or as
 * premultiplied colours, and rebuilds the smaller levels. `Sweep` drops copies whose texture has
 * expired.
 */
#include "engine/render/gl/TextureCopies.h"

#include <algorithm>
#include <bit>

#include "engine/core/Log.h"

namespace quillon {
namespace {

int LevelCount(const Texture& texture) {
    if (texture.GetOptions().filter == Filter::Nearest) return 1;
    // Halving 100 pixels gives 100, 50, 25, 12, 6, 3 and 1: seven levels, the bit width of 100.
    // `glTexStorage2D` refuses more than that.
    const int possible = std::bit_width(static_cast<unsigned>(std::max(texture.Width(), texture.Height())));
    return std::min(texture.GetOptions().mipLevels + 1, possible);
}

void Allocate(const Texture& texture) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (std::max(texture.Width(), texture.Height()) > largest) {
        log::Error("A picture of {} x {} pixels is too large to draw", texture.Width(), texture.Height());
        return;
    }
    const int levels = LevelCount(texture);
    const GLint filter = texture.GetOptions().filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    const bool coverage = texture.GetOptions().coverage;
    // Storage made this way keeps its size and level count for good, so it is allocated once for
    // each copy.
    glTexStorage2D(GL_TEXTURE_2D, levels, coverage ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height());
    if (coverage) {
        // Read as premultiplied white.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void UploadCoverage(Vec2Int corner, const Bitmap& pixels) {
    std::vector<std::uint8_t> alphas;
    alphas.reserve(pixels.Pixels().size());
    for (const Pixel pixel : pixels.Pixels()) alphas.push_back(pixel.a);
    // Rows of single bytes need not fill a multiple of four. At the default of 4, GL would step 8
    // bytes for each row of 5 pixels.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.Width(), pixels.Height(), GL_RED, GL_UNSIGNED_BYTE,
                    alphas.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void Premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.Pixels()) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
        const auto scaled = [&](int value) { return static_cast<std::uint8_t>((value * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

}  // namespace

void TextureCopies::Sweep() {
    // Erasing an entry deletes its GL texture, so the context must be current.
    std::erase_if(copies_, [](const auto& entry) { return entry.second.original.expired(); });
}

void TextureCopies::Bind(const std::shared_ptr<Texture>& texture) {
    const auto [entry, isNew] = copies_.try_emplace(texture.get());
    glBindTexture(GL_TEXTURE_2D, entry->second.name);
    if (isNew) {
        entry->second.original = texture;
        Allocate(*texture);
    }
    // A new copy asks for all pixels, an old one only for what changed since the last call.
    auto patches = texture->TakePatches(isNew);
    for (auto& [corner, pixels] : patches) {
        if (texture->GetOptions().coverage) {
            UploadCoverage(corner, pixels);
            continue;
        }
        Premultiply(pixels);
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.Width(), pixels.Height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.Pixels().data());
    }
    // Only level 0 is written above, so the others follow from it here. Averaging premultiplied
    // pixels keeps the hidden colour of clear ones out of them.
    if (!patches.empty() && LevelCount(*texture) > 1) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace quillon
