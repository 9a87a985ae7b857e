#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/text/IFontFace.h"

namespace quillon {

/// Pictures of glyphs on a few shared textures. When those are full the oldest is dropped, and the glyphs on it
/// are drawn anew if they are asked for again.
class GlyphAtlas {
public:
    static constexpr int PageSide = 1024;
    static constexpr int MaxPages = 3;

    struct Glyph {
        /// Pages are numbered as they come; a number is never used again.
        int page = 0;
        /// Includes a clear margin, so that a scaled glyph keeps its smooth edge. Empty when there is no ink.
        Rect texels{};
        /// From the pen to the bottom left corner of `texels`.
        Vec2 offset{};
    };

    /// `bolder` spreads the ink by that many pixels.
    Glyph Get(IFontFace& face, const GlyphShape& shape, float bolder = 0);

    /// Pages before this one are gone.
    int OldestPage() const { return oldestPage_; }
    const std::shared_ptr<Texture>& Page(int number) const { return pages_[number - oldestPage_]; }
    int PageCount() const { return static_cast<int>(pages_.size()); }

private:
    using Key = std::tuple<const IFontFace*, char32_t, float, int, float, float>;

    Glyph Add(const GlyphBitmap& bitmap);
    Vec2Int Reserve(Vec2Int size);
    void OpenPage();

    std::map<Key, Glyph> glyphs_;
    std::vector<std::shared_ptr<Texture>> pages_;
    int oldestPage_ = 0;
    /// The free end of the newest page's top shelf.
    Vec2Int cursor_{};
    int shelfHeight_ = 0;
};

}  // namespace quillon
