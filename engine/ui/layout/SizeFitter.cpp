/*
 * Sets the node to its preferred size along each enabled axis, leaving the other alone.
 */
#include "engine/ui/layout/SizeFitter.h"

namespace quillon {

void SizeFitter::Fit(Axis axis) {
    if (!(axis == Axis::Horizontal ? options_.width : options_.height)) return;
    Node& node = GetNode();
    node.SetSize(WithAlong(axis, node.Size(), MeasureNode(node, axis).preferred));
}

}  // namespace quillon
