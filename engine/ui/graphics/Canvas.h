#pragma once

#include "engine/ui/graphics/DrawScope.h"

namespace quillon {

/// A layer of the picture. Disabling it hides its subtree, which goes on running.
///
/// An outermost canvas is drawn at its sort order, and whatever is on no canvas at 0. A nested one is drawn where it
/// stands in the tree, unless it overrides sorting: then it has its own order, and escapes the masks above it.
class Canvas final : public DrawModifier {
public:
    struct Options {
        int sortingOrder = 0;
        bool overrideSorting = false;
    };

    Canvas() = default;
    explicit Canvas(Options options) : options_(options) {}
    Options CurrentOptions() const { return options_; }

    int SortingOrder() const { return options_.sortingOrder; }
    void SetSortingOrder(int order);
    bool OverridesSorting() const { return options_.overrideSorting; }
    void SetOverrideSorting(bool overrides);

    void Modify(DrawScope& scope) const override;

private:
    Options options_;
};

/// Disabling it keeps the pointer from its subtree, as far down as the next raycaster.
/// A canvas needs one only to be switched off this way.
class GraphicRaycaster final : public DrawModifier {
public:
    void Modify(DrawScope& scope) const override { scope.raycasterIsOn = IsEnabled(); }
};

}  // namespace quillon
