/*
 * Fades a subtree and lets the pointer through it by changing the scope handed down to it, whereas
 * interactability stays out of the scope and is asked for by walking up the parents.
 */
#include "engine/ui/graphics/CanvasGroup.h"

#include <algorithm>

namespace quillon {

void CanvasGroup::SetAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.0F, 1.0F);
    if (std::exchange(options_.alpha, alpha) != alpha && IsRunning()) GetNode().MarkChanged();
}

bool CanvasGroup::AllowInteraction(const Node& node) {
    const auto group = node.Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    return !node.Parent() || AllowInteraction(*node.Parent());
}

void CanvasGroup::Modify(DrawScope& scope) const {
    if (!IsEnabled()) return;
    scope.alpha *= options_.alpha;
    scope.blocksRaycasts &= options_.blocksRaycasts;
}

}  // namespace quillon
