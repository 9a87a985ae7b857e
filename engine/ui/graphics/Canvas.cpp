/*
 * Gives a draw scope its canvas's sort order, and tells the scene when a running canvas's sorting
 * changes.
 */
#include "engine/ui/graphics/Canvas.h"

#include "engine/scene/Scene.h"

namespace quillon {

void Canvas::SetSortingOrder(int order) {
    if (std::exchange(options_.sortingOrder, order) != order && IsRunning()) GetScene().MarkStructureChanged();
}

void Canvas::SetOverrideSorting(bool overrides) {
    if (std::exchange(options_.overrideSorting, overrides) != overrides && IsRunning()) {
        GetScene().MarkStructureChanged();
    }
}

void Canvas::Modify(DrawScope& scope) const {
    // A nested canvas without an override keeps the order it is handed.
    if (options_.overrideSorting || !scope.insideCanvas) scope.sortOrder = options_.sortingOrder;
    scope.insideCanvas = true;
    if (!options_.overrideSorting) return;
    // An overriding canvas leaves the masks and stencils around it behind.
    scope.masked = DrawScope().masked;
    scope.stencils.clear();
}

}  // namespace quillon
