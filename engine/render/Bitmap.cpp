/*
 * Sizes and blocks are checked here before pixels are read or copied. Both sized constructors go
 * through AreaOf; Cut, Paste, and the IndexOf behind Row and At go through RequireInside.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace quillon {
namespace {

std::size_t AreaOf(Vec2Int size) {
    if (size.x < 0 || size.y < 0) {
        throw std::invalid_argument(fmt::format("A picture cannot be {} x {} pixels", size.x, size.y));
    }
    // Widened before multiplying, since 65536 x 65536 would overflow an int.
    return static_cast<std::size_t>(size.x) * size.y;
}

}  // namespace

Bitmap::Bitmap(Vec2Int size, Pixel fill) : size_(size), pixels_(AreaOf(size), fill) {}

Bitmap::Bitmap(Vec2Int size, std::vector<Pixel> pixels) : size_(size), pixels_(std::move(pixels)) {
    if (pixels_.size() != AreaOf(size)) {
        throw std::invalid_argument(fmt::format("{} pixels do not fill {} x {}", pixels_.size(), size.x, size.y));
    }
}

Bitmap Bitmap::Cut(PixelRect block) const {
    RequireInside(block);
    Bitmap cut(block.size);
    // The width is tested too because Row(y) asks for pixel (0, y), which a picture of zero width
    // lacks, so an empty block would throw.
    for (int y = 0; y < block.size.y && block.size.x > 0; ++y) {
        std::ranges::copy(Row(block.corner.y + y).subspan(block.corner.x, block.size.x), cut.Row(y).begin());
    }
    return cut;
}

void Bitmap::Paste(Vec2Int corner, const Bitmap& block) {
    RequireInside({corner, block.size_});
    for (int y = 0; y < block.Height() && block.Width() > 0; ++y) {
        std::ranges::copy(block.Row(y), Row(corner.y + y).begin() + corner.x);
    }
}

std::size_t Bitmap::IndexOf(Vec2Int point) const {
    RequireInside({point, {1, 1}});
    return static_cast<std::size_t>(point.y) * size_.x + point.x;
}

void Bitmap::RequireInside(PixelRect block) const {
    const auto fits = [](int from, int length, int limit) {
        // Subtracting from the limit cannot overflow as from + length could. An empty block at the
        // far edge passes: from 8, length 0, limit 8.
        return from >= 0 && length >= 0 && length <= limit - from;
    };
    if (fits(block.corner.x, block.size.x, size_.x) && fits(block.corner.y, block.size.y, size_.y)) return;
    throw std::out_of_range(fmt::format("{} x {} pixels at ({}, {}) do not lie within a picture of {} x {}",
                                        block.size.x, block.size.y, block.corner.x, block.corner.y, size_.x, size_.y));
}

}  // namespace quillon
