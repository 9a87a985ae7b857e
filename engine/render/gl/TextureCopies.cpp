#include "engine/render/gl/TextureCopies.h"

#include <algorithm>
#include <bit>

#include "engine/core/Log.h"

namespace quillon {
namespace {

int LevelCount(const Texture& texture) {
    if (texture.GetOptions().filter == Filter::Nearest) return 1;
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
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.Width(), pixels.Height(), GL_RED, GL_UNSIGNED_BYTE,
                    alphas.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void Premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.Pixels()) {
        if (pixel.a == 255) continue;
        const auto scaled = [&](int value) { return static_cast<std::uint8_t>((value * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void Upload(const Bitmap& block, Vec2Int corner, int level) {
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, block.Width(), block.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    block.Pixels().data());
}

/// The next smaller copy of premultiplied pixels: each pixel the mean of four, as the GL's own halving gives it.
Bitmap Halved(const Bitmap& block) {
    Bitmap half(block.Size() / 2);
    for (int y = 0; y < half.Height(); ++y) {
        const auto below = block.Row(2 * y);
        const auto above = block.Row(2 * y + 1);
        const auto row = half.Row(y);
        for (int x = 0; x < half.Width(); ++x) {
            const auto mean = [&](std::uint8_t Pixel::* channel) {
                const int sum = below[2 * x].*channel + below[2 * x + 1].*channel + above[2 * x].*channel +
                                above[2 * x + 1].*channel;
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            row[x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

/// Whether the patch halves into its own block at every level, so that its copies can be made here. Making them
/// in the GL costs software GL a compilation the first time, which is most of a launch's first frame.
bool HalvesAlone(const Texture& texture, const Texture::Patch& patch, int levels) {
    const int step = 1 << (levels - 1);
    const auto aligned = [&](Vec2Int value) { return value.x % step == 0 && value.y % step == 0; };
    return aligned(texture.Size()) && aligned(patch.corner) && aligned(patch.pixels.Size());
}

}  // namespace

void TextureCopies::Sweep() {
    std::erase_if(copies_, [](const auto& entry) { return entry.second.original.expired(); });
}

void TextureCopies::Bind(const std::shared_ptr<Texture>& texture) {
    const auto [entry, isNew] = copies_.try_emplace(texture.get());
    glBindTexture(GL_TEXTURE_2D, entry->second.name);
    if (isNew) {
        entry->second.original = texture;
        Allocate(*texture);
    }
    auto patches = texture->TakePatches(isNew);
    const int levels = LevelCount(*texture);
    const bool coverage = texture->GetOptions().coverage;
    const bool halvesHere = !coverage && std::ranges::all_of(patches, [&](const Texture::Patch& patch) {
        return HalvesAlone(*texture, patch, levels);
    });
    for (auto& [corner, pixels] : patches) {
        if (coverage) {
            UploadCoverage(corner, pixels);
            continue;
        }
        Premultiply(pixels);
        Upload(pixels, corner, 0);
        Bitmap copy;
        for (int level = 1; halvesHere && level < levels; ++level) {
            copy = Halved(level == 1 ? pixels : copy);
            Upload(copy, corner / (1 << level), level);
        }
    }
    if (!patches.empty() && levels > 1 && !halvesHere) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace quillon
