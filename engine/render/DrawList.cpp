/*
 * Turns rectangles, sprites, shapes and loose triangles into clipped polygons in window pixels,
 * and hands them to the mesh. Begin comes first in a frame, as it sets the window size and
 * transform that the rest relies on. Each Add method builds a Brush, which maps points of a local
 * space to texture coordinates, and ends in FillRect or FillOutline. FillRect snaps upright
 * rectangles to whole pixels; FillOutline cuts everything else as a polygon, without snapping.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/render/ConvexPolygon.h"

namespace quillon {
namespace {

/// Edges often lie exactly between two pixels, where the least rounding error would part two tiles that share one.
/// So the decision falls a little to the side.
Vec2 Snap(Vec2 pixel) {
    // 10.5 falls to 10, and so do 10.499 and 10.501, while 10.6 goes to 11.
    return glm::floor(pixel + 0.4871F);
}

Rect Snap(const Rect& pixels) {
    return {Snap(pixels.min), Snap(pixels.max)};
}

/// At least one pixel each way.
Rect SnapVisibly(const Rect& pixels) {
    Rect snapped = Snap(pixels);
    for (const int axis : {0, 1}) {
        // A line from 3.1 to 3.4 snaps to 3 at both ends; its centre, 3.25, then gives it the
        // pixel from 3 to 4.
        if (snapped.max[axis] > snapped.min[axis]) continue;
        snapped.min[axis] = std::floor(pixels.Center()[axis]);
        snapped.max[axis] = snapped.min[axis] + 1;
    }
    return snapped;
}

// Mirrored maps pass, since only magnitudes count. A quarter turn does not, nor does a map that
// flattens an axis to zero, so FillRect can divide by the scale.
bool IsUpright(const Affine& map) {
    constexpr float Slope = 1e-5F;
    return std::abs(map.x.y) < std::abs(map.x.x) * Slope && std::abs(map.y.x) < std::abs(map.y.y) * Slope;
}

float ShareOf(const Rect& pixels, Vec2 window) {
    return pixels.Width() * pixels.Height() / (window.x * window.y);
}

Pixel Premultiplied(Color color) {
    return Pixel::From({color.r * color.a, color.g * color.a, color.b * color.a, color.a});
}

// The brush keeps a pointer to the caller's shared_ptr, so it must not outlive that argument. With
// a texture, `rect` must not be empty, as its size is a divisor. For a rect from 0 to 10 over
// texels 16 to 48 of 64, the scale is 0.05 and the origin 0.25, so point 10 gets 0.75.
Brush BrushFor(const Rect& rect, const std::shared_ptr<Texture>& texture, const Rect& texels, Color color) {
    Brush brush;
    brush.vertex.color = brush.vertex.bottomColor = Premultiplied(color);
    if (!texture) return brush;
    const Vec2 size = texture->Size();
    brush.texture = &texture;
    brush.uvScale = texels.Size() / (size * rect.Size());
    brush.uvOrigin = texels.min / size - rect.min * brush.uvScale;
    return brush;
}

}  // namespace

void DrawList::Begin(const Viewport& viewport) {
    const float scale = viewport.PixelsPerUnit();
    windowPixels_ = viewport.WindowPixels();
    toPixels_ = worldToPixels_ = Affine::From(-viewport.WindowRect().min * scale, 0, Vec2(scale));
    clip_ = {{}, windowPixels_};
    mesh_.Clear();
}

void DrawList::SetClip(const Rect& clip) {
    // Replaces the earlier clip and ignores the current local transform. It snaps just as quads
    // do, so a clip and a quad with the same edge end on the same pixel.
    clip_ = Snap(Rect{worldToPixels_ * clip.min, worldToPixels_ * clip.max}).Intersection({{}, windowPixels_});
}

bool DrawList::IsVisible(const Rect& rect) const {
    return !toPixels_.Bounds(rect).Intersection(clip_).IsEmpty();
}

float DrawList::WholePixels(float length) const {
    const float scale = std::min(glm::length(toPixels_.x), glm::length(toPixels_.y));
    // At scale 2, a length of 0.6 is 1.2 pixels, rounds to 1 and comes back as 0.5. A scale of
    // zero would divide by zero, so the length is returned as it is.
    return scale > 0 ? std::max(1.0F, std::round(length * scale)) / scale : length;
}

void DrawList::AddQuad(const Rect& rect, const std::shared_ptr<Texture>& texture, const Rect& texels, Color color) {
    // Plain colour goes the way of shapes, where SnapVisibly keeps a thin upright line at least a
    // pixel wide. A textured quad may snap to nothing.
    if (!texture) return AddShape(rect, {}, color);
    if (!rect.IsEmpty()) FillRect(rect, toPixels_, BrushFor(rect, texture, texels, color));
}

void DrawList::AddPart(std::span<const Vec2> outline, const Rect& rect, const Sprite& sprite, Color color) {
    if (!rect.IsEmpty()) FillOutline(outline, toPixels_, BrushFor(rect, sprite.texture, sprite.rect.ToRect(), color));
}

void DrawList::AddBlurred(const Rect& rect, const Sprite& sprite, Color color, float radius) {
    if (!sprite || rect.IsEmpty()) return AddShape(rect, {}, color);
    const Rect texels = sprite.rect.ToRect();
    const Vec2 size = sprite.texture->Size();
    Brush brush = BrushFor(rect, sprite.texture, texels, color);
    brush.blurred = true;
    brush.vertex.halfSize = radius * brush.uvScale;
    // The bounds are the sprite's own texels, not the whole texture, so that the blur does not
    // pull in neighbouring pictures.
    brush.vertex.radii = {texels.min.x / size.x, texels.min.y / size.y, texels.max.x / size.x, texels.max.y / size.y};
    FillRect(rect, toPixels_, brush);
}

void DrawList::AddShape(const Rect& rect, const ShapeStyle& style, Color tint, const Sprite& sprite) {
    FillShape(rect, style, tint, sprite, nullptr);
}

void DrawList::AddShapePart(const Rect& part, const Rect& rect, const ShapeStyle& style, Color tint) {
    FillShape(rect, style, tint, {}, &part);
}

void DrawList::AddTriangle(std::span<const Vec2, 3> pixels, std::span<const Vec2, 3> uv,
                           const std::shared_ptr<Texture>& texture, Color color, const Rect& clip) {
    // A unit rectangle over the whole texture makes the scale 1 and the origin 0, so a point in
    // this brush is itself a texture coordinate.
    Brush brush = BrushFor({{}, {1, 1}}, texture, {{}, texture ? Vec2(texture->Size()) : Vec2(1, 1)}, color);
    const Rect oldClip = std::exchange(clip_, Snap(clip).Intersection({{}, windowPixels_}));

    // The polygon's own space is the texture's, mapped onto the pixels; a triangle that takes its colour from a
    // single texel has no such mapping, and stays in pixels.
    const glm::mat2 texels(uv[1] - uv[0], uv[2] - uv[0]);
    if (texture && std::abs(glm::determinant(texels)) > 1e-12F) {
        // The inverse takes the triangle's texture edges to the unit axes, and the pixel edges
        // take those to the window. The origin then puts uv[0] on pixels[0].
        const glm::mat2 map = glm::mat2(pixels[1] - pixels[0], pixels[2] - pixels[0]) * glm::inverse(texels);
        const Affine toPixels{map[0], map[1], pixels[0] - map * uv[0]};
        FillOutline(uv, toPixels, brush);
    } else {
        // With a scale of zero every corner gets uv[0], whatever its point.
        brush.uvOrigin = uv[0];
        brush.uvScale = {};
        FillOutline(pixels, {}, brush);
    }
    clip_ = oldClip;
}

void DrawList::FillShape(const Rect& rect, const ShapeStyle& style, Color tint, const Sprite& sprite,
                         const Rect* part) {
    if (rect.IsEmpty() || !toPixels_.IsInvertible()) return;

    // The shape's own space is in pixels, from its middle.
    const Vec2 stretch(glm::length(toPixels_.x), glm::length(toPixels_.y));
    // The lesser stretch serves radii, border and softness alike, so corners stay round when the
    // axes are stretched unevenly.
    const float scale = std::min(stretch.x, stretch.y);
    Affine toPixels{toPixels_.x / stretch.x, toPixels_.y / stretch.y, toPixels_ * rect.Center()};
    Vec2 half = glm::max(rect.Size() * stretch, 1.0F) / 2.0F;

    // A circle has no straight edge to make crisp, and snapping would squash it.
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = style.radius;
    // Radii are compared before they are clamped, so Corners::Round normally passes for a long
    // capsule as well as for a circle.
    const bool circle = std::min({topLeft, topRight, bottomRight, bottomLeft}) * scale >= std::max(half.x, half.y);
    const bool snapped = IsUpright(toPixels) && !circle && style.softness <= 0;
    if (snapped) {
        const Rect pixels = SnapVisibly(toPixels_.Bounds(rect));
        toPixels.origin = pixels.Center();
        half = pixels.Size() / 2.0F;
    }

    Brush brush = BrushFor({-half, half}, sprite.texture, sprite.rect.ToRect(), style.fill * tint);
    // An upright, sharp rectangle of one colour needs no shape work, and as a plain polygon it can
    // join batches that have no shapes.
    brush.isShape = !snapped || style.radius != Corners() || style.borderWidth > 0 || style.bottomFill;
    Vertex& vertex = brush.vertex;
    if (brush.isShape) {
        // Corners::Round on a box of 60 x 20 pixels comes down to 10.
        const auto radius = [&](float units) { return std::clamp(units * scale, 0.0F, std::min(half.x, half.y)); };
        vertex.halfSize = half;
        vertex.radii = {radius(topLeft), radius(topRight), radius(bottomRight), radius(bottomLeft)};
        vertex.borderWidth = style.borderWidth > 0 ? std::max(1.0F, std::round(style.borderWidth * scale)) : 0;
        vertex.borderColor = Premultiplied(style.borderColor * tint);
        vertex.edgeWidth = std::max(1.0F, 2 * style.softness * scale);
        if (style.bottomFill) vertex.bottomColor = Premultiplied(*style.bottomFill * tint);
    }
    // Half the fade lies outside the shape, with half a pixel to spare. A softness of 3 at scale 2
    // fades over 12 pixels, so the polygon reaches 6.5 beyond each side. A snapped shape ends on
    // pixel borders and needs no margin.
    const Vec2 reach = snapped ? half : half + (vertex.edgeWidth + 1) / 2;
    Rect covered{-reach, reach};
    // Only the polygon shrinks to the part; the brush still describes the whole shape, so its
    // corners and border stay in place.
    if (part) covered = covered.Intersection((toPixels.Inverse() * toPixels_).Bounds(*part));
    if (!covered.IsEmpty()) FillRect(covered, toPixels, brush);
}

void DrawList::FillRect(const Rect& rect, const Affine& toPixels, const Brush& brush) {
    if (!IsUpright(toPixels)) {
        return FillOutline(std::array{rect.min, rect.At({1, 0}), rect.max, rect.At({0, 1})}, toPixels, brush);
    }
    const Vec2 scale(toPixels.x.x, toPixels.y.y);
    const Vec2 from = toPixels.origin + rect.min * scale;
    const Vec2 to = toPixels.origin + rect.max * scale;
    const Rect pixels = Snap(Rect{glm::min(from, to), glm::max(from, to)}).Intersection(clip_);
    if (pixels.IsEmpty()) return;

    // Only the outline has snapped: the picture within it still moves smoothly.
    const Vec2 low = (pixels.min - toPixels.origin) / scale;
    const Vec2 high = (pixels.max - toPixels.origin) / scale;
    const Mesh::Corner corners[] = {{pixels.min, low},
                                    {{pixels.max.x, pixels.min.y}, {high.x, low.y}},
                                    {pixels.max, high},
                                    {{pixels.min.x, pixels.max.y}, {low.x, high.y}}};
    mesh_.Add(corners, brush, ShareOf(pixels, windowPixels_));
}

void DrawList::FillOutline(std::span<const Vec2> outline, const Affine& toPixels, const Brush& brush) {
    if (!toPixels.IsInvertible()) return;
    ConvexPolygon polygon(outline, toPixels);
    polygon.Clip(clip_);
    // Fewer than three corners means that the clip removed it all. The share comes from the
    // bounds, so it overstates a slanted polygon.
    if (polygon.Corners().size() >= 3) mesh_.Add(polygon.Corners(), brush, ShareOf(polygon.Bounds(), windowPixels_));
}

}  // namespace quillon
