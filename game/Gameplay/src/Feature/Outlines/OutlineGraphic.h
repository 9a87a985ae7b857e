#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "game/Gameplay/src/Feature/Outlines/OutlineRules.h"

namespace quillon {

/// A border runs along the inside of its node's rectangle. In units.
struct OutlineStyle {
    float thickness = 4;
    /// Of the outer edge, at convex corners.
    float radius = 8;
    /// How far the node reaches beyond its cell on every side, and so into its neighbours' nodes.
    float overhang = 0;

    bool operator==(const OutlineStyle&) const = default;
};

/// Draws one cell's share of a border. No two shares overlap, so a border fades evenly.
class OutlineGraphic final : public Graphic {
public:
    struct Options {
        OutlineStyle style;
        OutlineParts parts;
        Color color = Color::White;
        bool shown = true;
    };

    explicit OutlineGraphic(const Options& options) : Graphic(options.color, false), options_(options) {}
    Options CurrentOptions() const;

    const OutlineStyle& Style() const { return options_.style; }
    void SetStyle(const OutlineStyle& style) { Change(options_.style, style); }
    void SetParts(const OutlineParts& parts) { Change(options_.parts, parts); }
    void SetShown(bool shown) { Change(options_.shown, shown); }

    void Draw(DrawList& list, Color color) override;

private:
    Options options_;
};

}  // namespace quillon
