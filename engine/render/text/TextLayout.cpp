/*
 * Sets a shaped text in a box: lines are broken at a trial size, the size is lowered until they
 * suit, and each letter then gets a pen position. A Block holds the lines and extent for one size.
 * Set and Measure both build on it, so a measured extent follows the same rules as the final
 * layout.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillon {
namespace {

/// In canvas units. Lets a text fit the box that was measured for it, whatever the rounding on the way.
constexpr float Slack = 0.05F;

/// The lines of a text at one size.
struct Block {
    Block(const ShapedText& text, const TextFormat& format, float fontSize, float width)
        : size(fontSize),
          lines(BreakLines(text.letters, format.wrap ? (width + Slack) / size : std::numeric_limits<float>::max())) {
        // Descent counts twice, once for the tails and once as equal room above the capitals. With
        // capitals 0.7, descent 0.2, line height 1.2, spacing 1 and size 20, the box is 22 and the
        // pitch 24, so three lines are 70 high.
        const float lineBox = text.metrics.capHeight + 2 * text.metrics.descent;
        pitch = std::max(text.metrics.lineHeight, lineBox) * format.lineSpacing * size;
        for (const TextLine& line : lines) extent.x = std::max(extent.x, line.width * size);
        if (!lines.empty()) extent.y = lineBox * size + pitch * static_cast<float>(lines.size() - 1);
    }

    // Lines may already exceed the box by one Slack when they wrap, so the width is allowed a
    // second one for rounding.
    bool Overflows(Vec2 box) const { return extent.x > box.x + 2 * Slack || extent.y > box.y + Slack; }
    bool Suits(Vec2 box) const { return !Overflows(box) && std::ranges::none_of(lines, &TextLine::splitsWord); }

    // Must be declared before `lines`, whose initialiser divides by it.
    float size;
    std::vector<TextLine> lines;
    float pitch = 0;
    Vec2 extent{};
};

/// Shrinks by whole units, so that labels share their glyphs.
Block LargestThatSuits(const ShapedText& text, const TextFormat& format, Vec2 box) {
    const float most = std::max(format.size, 1.0F);
    // Without a minimum nothing shrinks. A minimum above the wanted size is lowered to it, and
    // neither goes below 1, which also keeps the division by size valid.
    const float least = std::clamp(format.minSize.value_or(most), 1.0F, most);
    Block block(text, format, most, box.x);
    while (block.size > least && !block.Suits(box)) block = Block(text, format, std::max(block.size - 1, least), box.x);
    // The smallest size is returned even if it does not suit. From 20 with a minimum of 17.5, the
    // sizes tried are 20, 19, 18 and 17.5.
    return block;
}

}  // namespace

TextLayout TextLayout::Set(const ShapedText& text, const TextFormat& format, Vec2 box) {
    const Block block = LargestThatSuits(text, format, box);
    TextLayout layout{.metrics = text.metrics,
                      .fontSize = block.size,
                      .lineCount = static_cast<int>(block.lines.size()),
                      .overflows = !block.lines.empty() && block.Overflows(box),
                      .splitsWord = std::ranges::any_of(block.lines, &TextLine::splitsWord)};

    const Vec2 before = RoomBefore(format.align);
    // Negative when the text is larger than the box, so the excess is shared out by the same
    // alignment as free room would be.
    const Vec2 spare = (box - block.extent) * before;
    layout.bounds = Rect::FromSize({spare.x, -spare.y - block.extent.y}, block.extent);

    float baseline = -spare.y - (text.metrics.descent + text.metrics.capHeight) * block.size;
    for (const TextLine& line : block.lines) {
        // Each line is aligned by its own width, not by that of the block.
        float pen = (box.x - line.width * block.size) * before.x;
        for (const Letter& letter : line.letters) {
            // The first letter's kerning is left out here as it was when the line was measured;
            // otherwise the pen would not end at the line's width.
            if (&letter != &line.letters.front()) pen += letter.kerning * block.size;
            layout.letters.push_back({letter, {pen, baseline}});
            pen += letter.advance * block.size;
        }
        baseline -= block.pitch;
    }
    return layout;
}

Vec2 TextLayout::Measure(const ShapedText& text, const TextFormat& format, float width) {
    return Block(text, format, std::max(format.size, 1.0F), width).extent;
}

Rect TextLayout::Cell(const Placed& placed) const {
    // Positive kerning is a gap before the letter. Reaching back over it makes the cell meet that
    // of the letter before.
    return {placed.pen - Vec2(std::max(placed.letter.kerning, 0.0F), metrics.descent) * fontSize,
            placed.pen + Vec2(placed.letter.advance, metrics.capHeight + metrics.descent) * fontSize};
}

}  // namespace quillon
