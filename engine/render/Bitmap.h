#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry/Color.h"
#include "engine/core/geometry/Geometry.h"

namespace quillon {

/// A block of whole pixels, from its bottom left one.
struct PixelRect {
    Vec2Int corner{};
    Vec2Int size{};

    Vec2Int End() const { return corner + size; }
    Rect ToRect() const { return {Vec2(corner), Vec2(End())}; }
    bool operator==(const PixelRect&) const = default;
};

/// A picture in memory, with straight alpha. Rows count from the bottom.
/// Reaching outside it throws `std::out_of_range`, and a size that cannot be `std::invalid_argument`.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Vec2Int size, Pixel fill = {});
    Bitmap(Vec2Int size, std::vector<Pixel> pixels);

    Vec2Int Size() const { return size_; }
    int Width() const { return size_.x; }
    int Height() const { return size_.y; }

    std::span<Pixel> Pixels() { return pixels_; }
    std::span<const Pixel> Pixels() const { return pixels_; }
    std::span<Pixel> Row(int y) { return Pixels().subspan(IndexOf({0, y}), size_.x); }
    std::span<const Pixel> Row(int y) const { return Pixels().subspan(IndexOf({0, y}), size_.x); }
    Pixel& At(Vec2Int point) { return pixels_[IndexOf(point)]; }
    Pixel At(Vec2Int point) const { return pixels_[IndexOf(point)]; }

    Bitmap Cut(PixelRect block) const;
    /// Replaces pixels; nothing is blended.
    void Paste(Vec2Int corner, const Bitmap& block);

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t IndexOf(Vec2Int point) const;
    void RequireInside(PixelRect block) const;

    Vec2Int size_{};
    std::vector<Pixel> pixels_;
};

}  // namespace quillon
