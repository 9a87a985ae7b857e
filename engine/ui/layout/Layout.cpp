/*
 * Works out how much room a node wants along one axis, and passes changes in that on to the
 * controllers of the node and of its parent. Invalidating only marks them for a later run, while
 * rebuilding settles everything at once.
 */
#include "engine/ui/layout/Layout.h"

#include <algorithm>

#include "engine/ui/layout/LayoutController.h"
#include "engine/ui/layout/LayoutElement.h"

namespace quillon {

LayoutSize MeasureNode(const Node& node, Axis axis, bool stretched) {
    const auto content = detail::FindEnabled<ILayoutContent>(node);
    const auto element = detail::FindEnabled<LayoutElement>(node);
    const auto wish = element ? element->WishAlong(axis) : LayoutElement::Wish();

    LayoutSize size = content ? content->Measure(axis) : LayoutSize();
    size.flexible = std::max(wish.flexible.value_or(size.flexible), stretched ? 1.0F : 0.0F);
    if (!content && !wish.min && !wish.preferred && size.flexible == 0) {
        size.min = size.preferred = Along(axis, node.Size());
    }
    size.preferred = wish.preferred.value_or(size.preferred);
    // Content with a minimum of 80 and a wished preferred size of 50 ends as 50 and 50, but a
    // wished minimum of 80 would raise the preferred size to 80.
    size.min = wish.min.value_or(std::min(size.min, size.preferred));
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

void InvalidateLayout(const Node& node) {
    // The parent's controllers count too, since they may have measured this node.
    for (const Node* affected : {&node, static_cast<const Node*>(node.Parent().Get())}) {
        if (!affected) continue;
        for (Component& component : affected->Components()) {
            if (auto* controller = dynamic_cast<LayoutController*>(&component)) controller->Invalidate();
        }
    }
}

void RebuildLayout(Node& node) {
    // Marking them stale makes `SettleBelow` run lower nests that were up to date.
    for (const auto& controller : node.GetAllInChildren<LayoutController>()) controller->StartAfresh();
    LayoutController::Settle(node);
}

}  // namespace quillon
