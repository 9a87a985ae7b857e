#include "engine/render/text/Embolden.h"

#include <algorithm>

namespace quillon {
namespace {

/// Moves both edges along `step` outward by `fraction` of a pixel.
GlyphBitmap Spread(const GlyphBitmap& glyph, Vec2Int step, float fraction) {
    const auto inkAt = [&](Vec2Int at) -> float {
        const bool inside = at.x >= 0 && at.y >= 0 && at.x < glyph.size.x && at.y < glyph.size.y;
        return inside ? glyph.coverage[at.y * glyph.size.x + at.x] : 0;
    };
    GlyphBitmap spread{.offset = glyph.offset - step, .size = glyph.size + 2 * step};
    spread.coverage.reserve(spread.size.x * spread.size.y);
    for (int y = 0; y < spread.size.y; ++y) {
        for (int x = 0; x < spread.size.x; ++x) {
            const Vec2Int at = Vec2Int(x, y) - step;
            const float most = std::max({inkAt(at - step), inkAt(at), inkAt(at + step)});
            // Only what overflows a neighbour arrives here, which keeps the edge one pixel wide.
            const float arriving = std::max(most - 255 * (1 - fraction), 0.0F);
            spread.coverage.push_back(static_cast<std::uint8_t>(std::min(inkAt(at) + arriving, most)));
        }
    }
    return spread;
}

}  // namespace

GlyphBitmap Embolden(const GlyphBitmap& glyph, float pixels) {
    if (pixels <= 0 || glyph.coverage.empty()) return glyph;
    const float fraction = std::min(pixels, 1.0F);
    return Embolden(Spread(Spread(glyph, {1, 0}, fraction), {0, 1}, fraction), pixels - 1);
}

}  // namespace quillon
