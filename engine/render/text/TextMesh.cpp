/*
 * Turns a layout into textured quads and underlines, measured in pixels at the mesh's scale, and
 * draws them through a list. The constructor fetches the glyphs from the atlas, outline first, and
 * remembers the oldest page used. Later glyphs in the atlas can push that page out, after which
 * IsIntact is false and the mesh has to be built anew to show all its letters. Draw maps the
 * pixels back to the list's local space.
 */
#include "engine/render/text/TextMesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/DrawList.h"

namespace quillon {
namespace {

/// Below this many pixels, rounding each letter to a whole pixel would space a word unevenly. Such letters are
/// drawn shifted by a fraction, which takes several pictures of each.
constexpr float SmallGlyph = 40;
constexpr float SmallGlyphShifts = 4;

/// In fractions of the font's size.
constexpr float UnderlineDrop = 0.12F;
constexpr float UnderlineThickness = 0.06F;

// Looks only at the axes; where the origin lies is left to the caller.
bool IsIdentity(const Affine& mapping) {
    constexpr float Tolerance = 1e-3F;
    return glm::distance(mapping.x, Vec2(1, 0)) < Tolerance && glm::distance(mapping.y, Vec2(0, 1)) < Tolerance;
}

}  // namespace

TextMesh::TextMesh(const TextLayout& layout, const TextOutline& outline, float bolder, float scale, GlyphAtlas& atlas)
    : atlas_(&atlas), bolder_(bolder), scale_(std::min(scale, LargestGlyph / layout.fontSize)) {
    // A width above zero never rounds away: 0.2 units at a scale of 2 is 0.4 pixels and becomes 1.
    const int outlinePixels =
        outline.width > 0 ? std::max(static_cast<int>(std::lround(outline.width * scale_)), 1) : 0;
    // Making room for a late glyph may drop the page of an early one.
    for (int attempt = 0; attempt == 0 || (!IsIntact() && attempt <= GlyphAtlas::MaxPages); ++attempt) {
        // Each attempt starts afresh, since quads from the last one may name dropped pages.
        // Attempts are limited because a text that needs more pages than the atlas holds would
        // never come out intact.
        glyphs_.clear();
        oldestPage_.reset();
        // All of the outline lies under all of the letters.
        if (outlinePixels > 0) AddGlyphs(layout, {.outline = outlinePixels}, 1, outline.color);
        // Outlined letters keep to whole pixels, as their outline does, so the two stay in
        // register.
        AddGlyphs(layout, {}, outlinePixels == 0 && layout.fontSize * scale_ < SmallGlyph ? SmallGlyphShifts : 1, {});
    }
    AddUnderlines(layout);
}

void TextMesh::AddGlyphs(const TextLayout& layout, GlyphShape shape, float shifts, std::optional<Color> color) {
    // Rounding to a quarter of a pixel lets nearly equal sizes share pictures: 18.3 becomes 18.25.
    shape.size = std::round(layout.fontSize * scale_ * 4) / 4;
    for (const auto& [letter, pen] : layout.letters) {
        if (letter.code == U' ') continue;
        // With four shifts, 10.3 becomes 10.25: the quad stands at pixel 10 and the picture is
        // shifted by 0.25. With one shift it becomes 10, and the shift is zero.
        const float x = std::round(pen.x * scale_ * shifts) / shifts;
        const Vec2 pixel{std::floor(x), std::round(pen.y * scale_)};
        shape.character = letter.code;
        shape.shift = x - pixel.x;

        const auto [page, texels, offset] = atlas_->Get(letter.font->Face(), shape, bolder_ * shape.size);
        if (texels.IsEmpty()) continue;
        glyphs_.push_back({Rect::FromSize(pixel + offset, texels.Size()), texels, page, color ? color : letter.color});
        oldestPage_ = std::min(oldestPage_.value_or(page), page);
    }
}

void TextMesh::AddUnderlines(const TextLayout& layout) {
    const float size = layout.fontSize * scale_;
    const float thickness = std::max(std::round(size * UnderlineThickness), 1.0F);
    bool inLink = false;
    for (const auto& [letter, pen] : layout.letters) {
        const bool afterLink = std::exchange(inLink, letter.link.has_value());
        if (!inLink) continue;
        const Vec2 start = glm::round(pen * scale_) - Vec2(0, std::round(size * UnderlineDrop) + thickness);
        // One underline is stretched from letter to letter, spaces included, until the line or the
        // colour changes. `back()` is reached only after a linked letter, which has left an
        // underline there.
        if (!afterLink || underlines_.back().rect.min.y != start.y || underlines_.back().color != letter.color) {
            underlines_.push_back({.rect = {start}, .color = letter.color});
        }
        underlines_.back().rect.max = {std::round(pen.x * scale_ + letter.advance * size), start.y + thickness};
    }
}

void TextMesh::Draw(DrawList& list, Vec2 corner, Color color) const {
    const Affine local = list.ToPixels();
    const Affine toPixels = local * Affine{{1 / scale_, 0}, {0, 1 / scale_}, corner};
    // When a mesh pixel is exactly a screen pixel, the origin is rounded so that texels are not
    // blurred across two pixels.
    list.SetToPixels(IsIdentity(toPixels) ? Affine{.origin = glm::round(toPixels.origin)} : toPixels);

    const auto colorOf = [&](const Quad& quad) { return quad.color ? *quad.color * Color{.a = color.a} : color; };
    for (const Quad& glyph : glyphs_) {
        // Must come before the call to Page, which subtracts the oldest page's number to get its
        // index.
        if (glyph.page < atlas_->OldestPage()) continue;
        list.AddQuad(glyph.rect, atlas_->Page(glyph.page), glyph.texels, colorOf(glyph));
    }
    for (const Quad& underline : underlines_) list.AddShape(underline.rect, {}, colorOf(underline));
    list.SetToPixels(local);
}

}  // namespace quillon
