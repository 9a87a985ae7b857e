/*
 * Get answers from a map when it can; otherwise the glyph is rasterised, emboldened and packed by
 * Add onto the newest page. Pages fill in shelves, left to right and then upwards in y, and only
 * the newest page takes new glyphs. Opening a page beyond MaxPages drops the oldest one together
 * with the map entries that point to it.
 */
#include "engine/render/text/GlyphAtlas.h"

#include <algorithm>
#include <utility>

#include "engine/render/text/Embolden.h"

namespace quillon {
namespace {

/// Clear pixels around a glyph: one that is drawn, and one that the filter reads beyond it.
constexpr int Margin = 2;
// White even where it is clear, so filtering at the edge of the ink blends alpha alone and brings
// in no dark fringe.
constexpr Pixel ClearWhite{255, 255, 255, 0};

}  // namespace

GlyphAtlas::Glyph GlyphAtlas::Get(IFontFace& face, const GlyphShape& shape, float bolder) {
    const Key key{&face, shape.character, shape.size, shape.outline, shape.shift, bolder};
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    const Glyph glyph = Add(Embolden(face.Rasterise(shape), bolder));
    // Stored only after Add, which may erase entries for a dropped page; the new glyph lies on the
    // newest page and survives that.
    glyphs_.emplace(key, glyph);
    return glyph;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const GlyphBitmap& bitmap) {
    const Vec2Int size = bitmap.size + 2 * Margin;
    // No ink, or a cell wider or taller than a page, gives an empty glyph. It is cached too, so
    // the face is not asked each time.
    if (bitmap.coverage.empty() || std::max(size.x, size.y) > PageSide) return {};

    Bitmap cell(size, ClearWhite);
    for (int y = 0; y < bitmap.size.y; ++y) {
        const auto row = cell.Row(y + Margin);
        for (int x = 0; x < bitmap.size.x; ++x) row[x + Margin].a = bitmap.coverage[y * bitmap.size.x + x];
    }
    const Vec2Int corner = Reserve(size);
    pages_.back()->Write(cell, corner);
    // Leaves out the outer ring of the margin: a 10 by 12 bitmap fills a cell of 14 by 16, and its
    // texels are 12 by 14, starting one pixel before the ink.
    return {oldestPage_ + PageCount() - 1, PixelRect{corner + 1, size - 2}.ToRect(), Vec2(bitmap.offset - Margin + 1)};
}

Vec2Int GlyphAtlas::Reserve(Vec2Int size) {
    // The next shelf starts above the tallest cell of the last one, and its height counts from
    // zero again.
    if (cursor_.x + size.x > PageSide) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (pages_.empty() || cursor_.y + size.y > PageSide) OpenPage();
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return std::exchange(cursor_, cursor_ + Vec2Int(size.x, 0));
}

void GlyphAtlas::OpenPage() {
    if (PageCount() == MaxPages) {
        pages_.erase(pages_.begin());
        ++oldestPage_;
        std::erase_if(glyphs_, [this](const auto& entry) { return entry.second.page < oldestPage_; });
    }
    pages_.push_back(std::make_shared<Texture>(Vec2Int(PageSide), Texture::Options{.mipLevels = 0, .coverage = true}));
    cursor_ = {};
    shelfHeight_ = 0;
}

}  // namespace quillon
