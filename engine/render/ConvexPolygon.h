#pragma once

#include <array>
#include <span>

#include "engine/render/Mesh.h"

namespace quillon {

/// A triangle or a quadrilateral, and what is left of it after cutting.
class ConvexPolygon {
public:
    ConvexPolygon(std::span<const Vec2> outline, const Affine& toPixels);

    /// Keeps what lies within a rectangle of pixels.
    void Clip(const Rect& pixels);

    /// Fewer than three when nothing is left.
    std::span<const Mesh::Corner> Corners() const { return {corners_.data(), count_}; }
    /// In pixels.
    Rect Bounds() const;

private:
    void Cut(int axis, float limit, float side);
    void Append(const Mesh::Corner& corner);

    std::array<Mesh::Corner, 8> corners_;
    std::size_t count_ = 0;
};

}  // namespace quillon
