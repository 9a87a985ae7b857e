#pragma once

#include "engine/ui/graphics/DrawScope.h"

namespace quillon {

/// Its children are seen only where its node's image or shape covers, and hit only within its rectangle.
/// Costs three draw calls and has a hard edge: to round a picture off, give the image a radius instead.
class SpriteMask final : public DrawModifier {
public:
    struct Options {
        /// Whether the node's graphic is seen as well.
        bool showGraphic = true;
    };

    SpriteMask() = default;
    explicit SpriteMask(Options options) : options_(options) {}
    Options CurrentOptions() const { return options_; }

    bool IsMask() const override { return true; }
    void Modify(DrawScope& scope) const override {
        if (!IsEnabled()) return;
        scope.masked = scope.masked.Intersection(GetNode().WorldRect());
        scope.stencils.push_back(this);
    }

private:
    Options options_;
};

}  // namespace quillon
