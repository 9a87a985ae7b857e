/*
 * Turns marked-up characters into letters with a font, an advance and kerning, then cuts the run
 * into lines. All widths are fractions of the font's size, so the same letters can be broken again
 * for another size. The lines are spans into the caller's letters, which must outlive them
 * unchanged.
 */
#include "engine/render/text/ShapedText.h"

#include "engine/render/text/FontLibrary.h"

namespace quillon {
namespace {

/// Control codes, the soft hyphen, joiners, direction marks, variation selectors and the byte order mark.
bool IsInvisible(char32_t code) {
    return code < U' ' || (code >= 0x7F && code < 0xA0) || code == 0xAD || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

/// Takes one line off the front, with the spaces and the line feed that end it. Takes at least one letter.
TextLine TakeLine(std::span<const Letter>& letters, float width) {
    // `line` reaches to the last letter that is not a space, and `atBreak` is what `line` was at
    // the last place to break. With advances of 1, no kerning and a width of 4, "ab cd" overflows
    // at `d` with a pen of 5, so "ab" is returned and "cd" is left.
    TextLine line;
    TextLine atBreak;
    std::size_t afterBreak = 0;
    float pen = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Letter& letter = letters[i];
        if (letter.code == U'\n') {
            // The line feed is consumed here, so one at the very end of a text does not add an
            // empty line after it.
            letters = letters.subspan(i + 1);
            return line;
        }
        pen += letter.advance + (i > 0 ? letter.kerning : 0);
        if (letter.code != U' ') {
            // Spaces are not tested, so those at the end of a line never push it over. The first
            // letter is taken however wide it is, or the caller's loop would not end.
            if (pen > width && i > 0) {
                line.splitsWord = true;
                letters = letters.subspan(afterBreak > 0 ? afterBreak : i);
                return afterBreak > 0 ? atBreak : line;
            }
            line = {letters.first(i + 1), pen};
        }
        // A hyphen after a letter stays on its line and allows a break, but one that leads a word,
        // as in "-5", does not.
        const bool hyphen = letter.code == U'-' && i > 0 && letters[i - 1].code != U' ';
        if ((letter.code == U' ' || hyphen) && !line.letters.empty()) {
            atBreak = line;
            afterBreak = i + 1;
        }
    }
    letters = {};
    return line;
}

}  // namespace

ShapedText ShapedText::From(Markup markup, FontLibrary& fonts, Font& font) {
    ShapedText shaped{.links = std::move(markup.links), .metrics = font.Metrics()};
    for (const auto& character : markup.characters) {
        Letter letter{character};
        if (letter.code == U'\t') letter.code = U' ';
        // Added before the test below, which would drop it as a control code. It has no font, so
        // the letter after it gets no kerning.
        if (letter.code == U'\n') shaped.letters.push_back(letter);
        if (IsInvisible(letter.code)) continue;

        letter.font = fonts.Find(letter.code, font);
        if (!letter.font) {
            letter.code = U'?';
            letter.font = &font;
        }
        letter.advance = letter.font->Advance(letter.code);
        if (!shaped.letters.empty() && shaped.letters.back().font == letter.font) {
            letter.kerning = letter.font->Kerning(shaped.letters.back().code, letter.code);
        }
        shaped.letters.push_back(letter);
    }
    return shaped;
}

std::vector<TextLine> BreakLines(std::span<const Letter> letters, float width) {
    std::vector<TextLine> lines;
    while (!letters.empty()) lines.push_back(TakeLine(letters, width));
    return lines;
}

}  // namespace quillon
