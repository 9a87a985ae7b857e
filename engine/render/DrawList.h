#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/core/geometry/Viewport.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShapeStyle.h"
#include "engine/render/Sprite.h"

namespace quillon {

/// A frame as a mesh of triangles. Knows nothing of GL.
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
    void SetToPixels(const Affine& localToPixels) { toPixels_ = localToPixels; }
    /// In world space.
    void SetClip(const Rect& clip);
    /// Whether any of a local rectangle could show.
    bool IsVisible(const Rect& rect) const;
    /// The nearest local length that is a whole number of pixels, at least one. Lines of that width all look alike.
    float WholePixels(float length) const;

    /// Stretches `texels`, in the texture's pixels, over `rect`. With no texture it is plain `color`.
    void AddQuad(const Rect& rect, const std::shared_ptr<Texture>& texture, const Rect& texels, Color color);
    /// The part of such a quad that lies within a convex outline of at most four points.
    void AddPart(std::span<const Vec2> outline, const Rect& rect, const Sprite& sprite, Color color);
    /// A sprite out of focus; `radius` is in local units.
    void AddBlurred(const Rect& rect, const Sprite& sprite, Color color, float radius);
    /// A rounded rectangle with smooth edges, multiplied by `tint` and by the sprite, if there is one.
    void AddShape(const Rect& rect, const ShapeStyle& style, Color tint, const Sprite& sprite = {});
    /// What such a shape has within `part`.
    void AddShapePart(const Rect& part, const Rect& rect, const ShapeStyle& style, Color tint);

    /// A triangle in the window's pixels, from the bottom left, cut to `clip` in pixels too. Each corner has its own
    /// texture coordinates, from 0 to 1 with rows from the bottom. For interfaces that come as triangles of their own.
    void AddTriangle(std::span<const Vec2, 3> pixels, std::span<const Vec2, 3> uv,
                     const std::shared_ptr<Texture>& texture, Color color, const Rect& clip);

    /// Until the matching pop, only pixels show that `addMask` covers at least half. The mask itself is not seen.
    void PushStencil(const std::function<void()>& addMask) { mesh_.PushStencil(addMask); }
    void PopStencil() { mesh_.PopStencil(); }

    Vec2Int WindowPixels() const { return windowPixels_; }
    const Mesh& GetMesh() const { return mesh_; }

private:
    void FillShape(const Rect& rect, const ShapeStyle& style, Color tint, const Sprite& sprite, const Rect* part);
    void FillRect(const Rect& rect, const Affine& toPixels, const Brush& brush);
    void FillOutline(std::span<const Vec2> outline, const Affine& toPixels, const Brush& brush);

    Vec2Int windowPixels_{};
    Affine worldToPixels_;
    Affine toPixels_;
    Rect clip_;
    Mesh mesh_;
};

}  // namespace quillon
