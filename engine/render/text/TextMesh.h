#pragma once

#include <optional>
#include <vector>

#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/TextLayout.h"

namespace quillon {

class DrawList;

struct TextOutline {
    /// In canvas units; at least a pixel unless it is zero.
    float width = 0;
    Color color = Color::Black;

    bool operator==(const TextOutline&) const = default;
};

/// The glyphs of a layout at one scale, on whole pixels from the box's corner. Links are underlined.
class TextMesh {
public:
    /// Larger glyphs are stretched from this many pixels.
    static constexpr float LargestGlyph = 320;

    /// `bolder` is a fraction of the font's size, and `scale` is in pixels to the unit.
    TextMesh(const TextLayout& layout, const TextOutline& outline, float bolder, float scale, GlyphAtlas& atlas);

    /// False once the atlas has dropped some of its glyphs.
    bool IsIntact() const { return !oldestPage_ || *oldestPage_ >= atlas_->OldestPage(); }

    /// `corner` is the top left of the box in the list's local space. When that space is upright and of the mesh's
    /// scale, every texel meets a pixel; in any other the glyphs move smoothly. Of `color`, tagged letters and the
    /// outline take only the alpha.
    void Draw(DrawList& list, Vec2 corner, Color color) const;

private:
    struct Quad {
        Rect rect;
        Rect texels{};
        int page = 0;
        std::optional<Color> color{};
    };

    /// `shifts` is the number of places within a pixel where a letter may stand.
    void AddGlyphs(const TextLayout& layout, GlyphShape shape, float shifts, std::optional<Color> color);
    void AddUnderlines(const TextLayout& layout);

    GlyphAtlas* atlas_;
    float bolder_;
    float scale_;
    std::vector<Quad> glyphs_;
    std::vector<Quad> underlines_;
    std::optional<int> oldestPage_;
};

}  // namespace quillon
