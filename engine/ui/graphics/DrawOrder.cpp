/*
 * Flattens the scene into lists of nodes and graphics, each entry pointing to the scope it is
 * drawn under. The one DrawOrder sits on the scene's root and is reached through Of, which
 * rebuilds the lists when the structure version has moved and otherwise recomputes the scopes in
 * place.
 */
#include "engine/ui/graphics/DrawOrder.h"

#include <map>

#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/SpriteMask.h"

namespace quillon {
namespace {

/// Entries of one order stay as they stand in the tree.
template <class Entry>
void SortByOrder(std::vector<Entry>& entries) {
    std::map<int, std::vector<Entry>> layers;
    for (const Entry& entry : entries) layers[entry.scope->sortOrder].push_back(entry);
    entries.clear();
    for (const auto& [order, layer] : layers) entries.insert(entries.end(), layer.begin(), layer.end());
}

}  // namespace

const DrawOrder& DrawOrder::Of(Scene& scene) {
    auto order = scene.Root().Get<DrawOrder>();
    if (!order) order = scene.Root().Add<DrawOrder>();

    order->rootScope_.bounds = {{}, scene.ScreenSize()};
    // While the version stands, each scope is copied afresh from its parent's, or a group at 0.5
    // would reach 0.25 on the second pass. Links were added parents first, so a parent is up to
    // date when its child copies it.
    if (std::exchange(order->version_, scene.StructureVersion()) != scene.StructureVersion()) {
        order->Rebuild();
    } else {
        // Groups fade and masks move with no change of structure.
        for (auto& [parent, modifier, scope] : order->links_) modifier->Modify(scope = *parent);
    }
    return *order;
}

void DrawOrder::Rebuild() {
    links_.clear();
    nodes_.clear();
    graphics_.clear();
    Collect(GetNode(), &rootScope_);

    SortByOrder(nodes_);
    SortByOrder(graphics_);
}

void DrawOrder::Collect(Node& node, const DrawScope* scope) {
    if (!node.IsActive()) return;

    const auto firstGraphic = graphics_.size();
    std::vector<const DrawModifier*> masks;
    bool seen = true;
    for (Component& component : node.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
            if (graphic->IsRunning()) graphics_.push_back({.graphic = graphic});
        } else if (const auto* modifier = dynamic_cast<DrawModifier*>(&component)) {
            if (!modifier->IsEnabled() && dynamic_cast<const Canvas*>(modifier)) return graphics_.resize(firstGraphic);
            if (const auto* mask = dynamic_cast<const SpriteMask*>(modifier); mask && mask->IsEnabled()) {
                seen = mask->CurrentOptions().showGraphic;
            }
            if (modifier->IsMask()) {
                masks.push_back(modifier);
            } else {
                scope = Extend(scope, *modifier);
            }
        }
    }
    nodes_.push_back({&node, scope});
    // The node's graphics share the scope that all its modifiers but the masks add up to, so it is
    // filled in once every component has been visited, in whatever order they stand.
    for (auto& entry : std::span(graphics_).subspan(firstGraphic)) entry = {entry.graphic, scope, seen};

    for (const auto* mask : masks) scope = Extend(scope, *mask);
    for (Node& child : node.Children()) Collect(child, scope);
}

const DrawScope* DrawOrder::Extend(const DrawScope* scope, const DrawModifier& modifier) {
    // A deque keeps its elements in place as it grows, which the scope pointers held by entries
    // and other links rely on.
    DrawScope& extended = links_.emplace_back(scope, &modifier, *scope).scope;
    modifier.Modify(extended);
    return &extended;
}

}  // namespace quillon
