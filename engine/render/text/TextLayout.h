#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry/Align.h"
#include "engine/render/text/ShapedText.h"

namespace quillon {

struct TextFormat {
    float size = 0;
    /// When given, the size comes down as far as this until the text fits its box with no word split.
    std::optional<float> minSize{};
    Align align = Align::Center;
    bool wrap = true;
    /// A multiple of the font's own.
    float lineSpacing = 1;
};

/// A text set in a box. Positions count from the box's top left corner, so they lie below zero in y.
///
/// A line has as much room above its capitals as its tails need below, so a centred label looks centred.
struct TextLayout {
    struct Placed {
        Letter letter;
        /// On the baseline.
        Vec2 pen{};
    };

    static TextLayout Set(const ShapedText& text, const TextFormat& format, Vec2 box);

    /// The room that the text takes at its full size, when lines may be that wide.
    static Vec2 Measure(const ShapedText& text, const TextFormat& format, float width);

    /// The letter's share of its line.
    Rect Cell(const Placed& placed) const;

    std::vector<Placed> letters;
    /// Around all of the lines.
    Rect bounds;
    FontMetrics metrics;
    /// After shrinking.
    float fontSize = 0;
    int lineCount = 0;
    bool overflows = false;
    /// A word too long for any line goes on in the next.
    bool splitsWord = false;
};

}  // namespace quillon
