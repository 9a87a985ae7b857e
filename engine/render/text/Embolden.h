#pragma once

#include "engine/render/text/IFontFace.h"

namespace quillon {

/// The glyph with its ink spread this many pixels, or fractions of one, to every side.
GlyphBitmap Embolden(const GlyphBitmap& glyph, float pixels);

}  // namespace quillon
