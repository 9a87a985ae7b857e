#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/text/Font.h"
#include "engine/render/text/Markup.h"

namespace quillon {

class FontLibrary;

/// A character with the font that draws it. Distances are in fractions of the font's size.
struct Letter : Markup::Character {
    Font* font = nullptr;
    /// Against the letter before it; it does not apply at the start of a line.
    float kerning = 0;
    float advance = 0;
};

/// A text as a run of letters: all that can be known of it without a size or a box.
struct ShapedText {
    /// A character that no font has is shown as a question mark.
    static ShapedText From(Markup markup, FontLibrary& fonts, Font& font);

    std::vector<Letter> letters;
    std::vector<std::string> links;
    FontMetrics metrics;
};

struct TextLine {
    /// Without the spaces at its end.
    std::span<const Letter> letters;
    float width = 0;
    /// Its last word goes on in the next line, being too long for any.
    bool splitsWord = false;
};

/// Breaks at line feeds, and after spaces and hyphens where a line would be wider than `width`.
std::vector<TextLine> BreakLines(std::span<const Letter> letters, float width);

}  // namespace quillon
