#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/Batch.h"

namespace quillon {

/// What a polygon is filled with.
struct Brush {
    /// All that its vertices have in common.
    Vertex vertex;
    const std::shared_ptr<Texture>* texture = nullptr;
    /// A point of the polygon's own space has the texture coordinates `uvOrigin + point * uvScale`.
    Vec2 uvOrigin;
    Vec2 uvScale;
    bool isShape = false;
    bool blurred = false;
};

/// Polygons in drawing order, in as few batches as their textures and stencils allow.
class Mesh {
public:
    /// A polygon's corner in the window's pixels, and in the space of its brush.
    struct Corner {
        Vec2 pixel;
        Vec2 point;
    };

    void Clear();

    /// The polygon is convex, and covers about that `share` of the window.
    void Add(std::span<const Corner> polygon, const Brush& brush, float share);

    void PushStencil(const std::function<void()>& addMask);
    void PopStencil();

    std::span<const Vertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    /// One draw call each.
    std::span<const Batch> Batches() const { return batches_; }

private:
    bool CanJoin(const Brush& brush, float share) const;

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    /// For each open stencil, the batches that drew it.
    std::vector<std::vector<Batch>> stencils_;
    bool batchIsOpen_ = false;
    bool batchHasLargePolygon_ = false;
    float batchShare_ = 0;
};

}  // namespace quillon
