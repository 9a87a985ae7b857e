#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry/Geometry.h"

namespace quillon {

/// In fractions of the font's size, all positive.
struct FontMetrics {
    /// From one baseline to the next.
    float lineHeight = 0;
    float capHeight = 0;
    /// How far the tails of small letters reach below the baseline.
    float descent = 0;
};

/// One picture of a character, in pixels.
struct GlyphShape {
    char32_t character = 0;
    float size = 0;
    /// When not zero, the picture is of a band this far to either side of the character's contour.
    int outline = 0;
    /// The fraction of a pixel by which a character with no outline is moved to the right.
    float shift = 0;

    bool operator==(const GlyphShape&) const = default;
};

struct GlyphBitmap {
    /// From the pen, on the baseline, to the bottom left corner.
    Vec2Int offset{};
    Vec2Int size{};
    /// Rows from the bottom.
    std::vector<std::uint8_t> coverage;
};

/// One font file. Distances are in fractions of the font's size, so that text breaks alike on every screen.
/// Any call may be slow: `Font` and `GlyphAtlas` keep the answers.
class IFontFace {
public:
    virtual ~IFontFace() = default;

    virtual FontMetrics Metrics() = 0;
    virtual bool Has(char32_t character) = 0;
    virtual float Advance(char32_t character) = 0;
    /// What is added to the advance of `left` when `right` follows it.
    virtual float Kerning(char32_t left, char32_t right) = 0;
    /// Empty for a character with no ink.
    virtual GlyphBitmap Rasterise(const GlyphShape& shape) = 0;
};

}  // namespace quillon
