#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/Bitmap.h"

namespace quillon {

enum class Filter { Smooth, Nearest };

/// Pixels that can be drawn, shared as `std::shared_ptr<Texture>`. Rows count from the bottom.
/// The renderer copies them when it first draws them and after each change, and frees its copy once they are gone.
class Texture {
public:
    struct Options {
        Filter filter = Filter::Smooth;
        /// How many halved copies keep a smooth texture clean when it is drawn small. None for glyphs.
        int mipLevels = 8;
        /// When false, the pixels leave memory as soon as a renderer has them, and no other can draw them.
        bool readable = true;
        /// Only the alpha of each pixel counts, and the colour is white, so a renderer keeps one byte a pixel.
        bool coverage = false;
    };

    explicit Texture(Bitmap pixels, Filter filter = Filter::Smooth) : Texture(std::move(pixels), {.filter = filter}) {}
    Texture(Bitmap pixels, Options options);
    /// An atlas page, which cannot be read. What has not been written holds anything, and must not be drawn.
    Texture(Vec2Int size, Options options) : size_(size), options_(options) { options_.readable = false; }
    /// A picture that cannot be read, made by `decode` only when a renderer first asks for its pixels: until it is
    /// drawn it costs no more than what `decode` holds. `decode` runs once, and gives pixels of `size`.
    Texture(Vec2Int size, std::function<Bitmap()> decode, Options options);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Vec2Int Size() const { return size_; }
    int Width() const { return size_.x; }
    int Height() const { return size_.y; }
    const Options& GetOptions() const { return options_; }

    /// Throws unless the texture is readable.
    const Bitmap& Read() const;
    /// Replaces a block of pixels, by default from the bottom left corner.
    void Write(const Bitmap& block, Vec2Int corner = {});
    /// Grows with every write.
    std::uint64_t Version() const { return version_; }

    /// For the renderer: the pixels that it has not copied yet, or all that there are.
    struct Patch {
        Vec2Int corner;
        Bitmap pixels;
    };
    std::vector<Patch> TakePatches(bool all);

private:
    Vec2Int size_;
    Options options_;
    Bitmap pixels_;               // Of a readable texture,
    PixelRect written_;           // with a block around all that the renderer lacks.
    std::vector<Patch> patches_;  // Of any other.
    std::function<Bitmap()> decode_;
    std::uint64_t version_ = 0;
};

}  // namespace quillon
