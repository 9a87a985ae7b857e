/*
 * Runs layouts by nests: a top node, and below it each child that its parent's layout group
 * places. An invalidated controller waits for the scene's layout event, and the first one called
 * settles its whole nest and cancels the waiting of the rest. For each axis, sizes are fitted from
 * the leaves up and then room is handed out from the top down. Stale nests further down follow
 * afterwards.
 */
#include "engine/ui/layout/LayoutController.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace quillon {
namespace {

bool IsArrangedByParent(const Node& node) {
    return node.Parent() && detail::FindEnabled<LayoutGroup>(*node.Parent()) && LayoutGroup::TakesPart(node);
}

/// Parents come before their children.
void CollectNest(const Node& node, std::vector<LayoutController*>& nest) {
    for (Component& component : node.Components()) {
        auto* controller = dynamic_cast<LayoutController*>(&component);
        if (controller && controller->IsEnabled()) nest.push_back(controller);
    }
    for (const Node& child : node.Children()) {
        if (IsArrangedByParent(child)) CollectNest(child, nest);
    }
}

}  // namespace

void LayoutController::Invalidate() {
    if (!IsRunning()) return;
    stale_ = true;
    // One subscription serves however many changes arrive before the event.
    if (!waiting_) waiting_ = GetScene().OnLayout.Subscribe([this] { Settle(GetNode()); });
}

void LayoutController::OnEnable() {
    // With its memory dropped, a layout group places all of its members again on the next run.
    Forget();
    InvalidateLayout(GetNode());
}

void LayoutController::OnDisable() {
    waiting_.Reset();
    InvalidateLayout(GetNode());
}

void LayoutController::StartAfresh() {
    Forget();
    stale_ = true;
}

void LayoutController::Settle(Node& node) {
    Node* top = &node;
    while (IsArrangedByParent(*top)) top = top->Parent().Get();

    std::vector<LayoutController*> nest;
    CollectNest(*top, nest);
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        // The reverse of the parents-first order, so a fitter measures children whose own fitters
        // have already run for this axis.
        for (std::size_t i = nest.size(); i-- > 0;) nest[i]->Fit(axis);
        for (auto* controller : nest) controller->Arrange(axis);
    }
    // Only now, since every size that was set above has invalidated somebody.
    for (auto* controller : nest) {
        controller->stale_ = false;
        controller->waiting_.Reset();
    }
    SettleBelow(*top);
}

// A nest below a plain node is not part of the one above, but may have been stretched by it.
void LayoutController::SettleBelow(const Node& node) {
    for (Node& child : node.Children()) {
        if (!child.IsActive()) continue;
        const auto isStale = [](const Component& component) {
            const auto* controller = dynamic_cast<const LayoutController*>(&component);
            return controller && controller->IsEnabled() && controller->stale_;
        };
        // `Settle` goes on below the child's nest by itself, so this walk descends only where it
        // was not called.
        std::ranges::any_of(child.Components(), isStale) ? Settle(child) : SettleBelow(child);
    }
}

}  // namespace quillon
