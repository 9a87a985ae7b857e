#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Viewport.h"
#include "engine/render/Batch.h"
#include "engine/render/ShapeStyle.h"
#include "engine/render/Sprite.h"

namespace quillon {

/// A frame as triangles, in as few batches as their textures and stencils allow. Knows nothing of GL.
///
/// What is added is given in a local space, and is cut to the clip rectangle here, so clipping costs no draw call.
/// Upright edges land on whole pixels: lines are crisp, and tiles that touch leave no seam.
class DrawList {
public:
    /// Starts an empty frame, with the canvas as local space and the window as clip.
    void Begin(const Viewport& viewport);

    void SetTransform(const Affine& localToWorld) { toPixels_ = worldToPixels_ * localToWorld; }
    /// From the local space to the window's pixels, counted from its bottom left.
    const Affine& ToPixels() const { return toPixels_; }
    /// In world space.
    void SetClip(const Rect& clip);
    /// Whether any of a local rectangle could show.
    bool IsVisible(const Rect& rect) const;

    /// Stretches `texels`, in the texture's pixels, over `rect`. With no texture it is plain `color`.
    void AddQuad(const Rect& rect, const std::shared_ptr<Texture>& texture, const Rect& texels, Color color);
    /// The part of such a quad that lies within a convex outline of at most four points.
    void AddPart(std::span<const Vec2> outline, const Rect& rect, const Sprite& sprite, Color color);
    /// A sprite out of focus; `radius` is in local units.
    void AddBlurred(const Rect& rect, const Sprite& sprite, Color color, float radius);
    /// A rounded rectangle with smooth edges, multiplied by `tint` and by the sprite, if there is one.
    void AddShape(const Rect& rect, const ShapeStyle& style, Color tint, const Sprite& sprite = {});

    /// Until the matching pop, only pixels show that `addMask` covers at least half. The mask itself is not seen.
    void PushStencil(const std::function<void()>& addMask);
    void PopStencil();

    Vec2Int WindowPixels() const { return windowPixels_; }
    std::span<const Vertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    /// One draw call each.
    std::span<const Batch> Batches() const { return batches_; }

private:
    struct Brush;

    void FillRect(const Rect& rect, const Affine& toPixels, Brush& brush);
    void FillOutline(std::span<const Vec2> outline, const Affine& toPixels, Brush& brush);
    void Emit(std::span<const Vec2> pixels, std::span<const Vec2> points, Brush& brush);
    Batch& BatchFor(Brush& brush, float area);

    Vec2Int windowPixels_{};
    Affine worldToPixels_;
    Affine toPixels_;
    Rect clip_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    /// For each open stencil, the batches that drew it.
    std::vector<std::vector<Batch>> stencils_;
    Stencil stencil_ = Stencil::Test;
    bool batchIsOpen_ = false;
};

}  // namespace quillon
