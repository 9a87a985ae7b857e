#pragma once

#include "engine/ui/graphics/DrawScope.h"

namespace quillon {

/// Its children are seen and hit only within the upright rectangle around its node. Costs no draw call.
class RectMask final : public DrawModifier {
public:
    struct Options {
        /// Negative padding leaves room for shadows.
        Insets padding;
    };

    RectMask() = default;
    explicit RectMask(Options options) : options_(options) {}
    Options CurrentOptions() const { return options_; }

    bool IsMask() const override { return true; }
    void Modify(DrawScope& scope) const override {
        if (!IsEnabled()) return;
        const Node& node = GetNode();
        scope.masked = scope.masked.Intersection(node.LocalToWorld().Bounds(node.LocalRect().Inset(options_.padding)));
    }

private:
    Options options_;
};

}  // namespace quillon
