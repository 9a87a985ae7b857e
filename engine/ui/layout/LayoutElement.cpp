/*
 * Replaces the options as one value, so that setters invalidate the layout only on a real change
 * while running.
 */
#include "engine/ui/layout/LayoutElement.h"

namespace quillon {

void LayoutElement::SetFixedSize(Vec2 size) {
    Apply({{size.x, size.x, options_.width.flexible}, {size.y, size.y, options_.height.flexible}, options_.ignored});
}

void LayoutElement::Apply(const Options& options) {
    if (std::exchange(options_, options) != options && IsRunning()) InvalidateLayout(GetNode());
}

}  // namespace quillon
