/*
 * Goes through the scene's graphics in reverse draw order and collects the nodes whose rectangle
 * holds the point.
 */
#include "engine/ui/pointer/Raycast.h"

#include <ranges>

#include "engine/ui/graphics/DrawOrder.h"

namespace quillon {

std::vector<RaycastHit> Raycast(Scene& scene, Vec2 point) {
    std::vector<RaycastHit> hits;
    for (const auto& entry : DrawOrder::Of(scene).Graphics() | std::views::reverse) {
        if (!entry.graphic->IsRaycastTarget() || !entry.scope->TakesInputAt(point)) continue;
        Node& node = entry.graphic->GetNode();
        // Invertibility is tested first, because a node scaled to zero has no local point to
        // compare.
        if (!node.LocalToWorld().IsInvertible() || !node.LocalRect().Contains(node.WorldToLocal(point))) continue;
        if (hits.empty() || hits.back().node.Get() != &node) hits.push_back({node, node.Layer()});
    }
    return hits;
}

}  // namespace quillon
