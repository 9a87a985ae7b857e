/*
 * Lists what a player could see or tap. NodesInView tests the graphics and marks their nodes and
 * ancestors, Paths names each marked node, and Describe gathers its window rectangle and component
 * values. The drawing order is kept by a second pass over the scene's ordered nodes.
 */
#include "app/driver/VisibleNodes.h"

#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/TypeName.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/DrawOrder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/pointer/PointerRouter.h"
#include "engine/ui/text/Text.h"

namespace quillon {
namespace {

/// Paths of the nodes asked for and of their ancestors only, since most of a scene is out of sight.
class Paths {
public:
    // Builds the path from the parent's and caches it, so ancestors shared by many nodes are
    // worked out once. Nodes directly below the root get no prefix, which keeps the root's name
    // out of their paths.
    const std::string& Of(const Node& node) {
        if (const auto found = paths_.find(&node); found != paths_.end()) return found->second;
        const Handle<Node> parent = node.Parent();
        std::string path = parent && parent->Parent() ? Of(*parent) + '/' : std::string();
        path += node.Name();
        if (parent) {
            int count = 0;
            // Counts siblings of the same name up to and including this node. Among children A, B,
            // A the first stays "A" and the last becomes "A#2".
            for (const Node& sibling : parent->Children()) {
                count += sibling.Name() == node.Name() ? 1 : 0;
                if (&sibling == &node) break;
            }
            if (count > 1) path += fmt::format("#{}", count);
        }
        // References into an unordered_map survive later insertions, so those handed out earlier
        // stay valid as long as this object.
        return paths_.emplace(&node, std::move(path)).first->second;
    }

private:
    // Keyed by address, so the cache holds only while the scene keeps its nodes; VisibleNodes
    // makes a new one for each call.
    std::unordered_map<const Node*, std::string> paths_;
};

bool IsVisible(const DrawOrder::GraphicEntry& entry) {
    const auto& [graphic, scope, seen] = entry;
    // A fully transparent graphic still counts if it takes taps.
    const bool showsOrTakesTaps = (seen && graphic->Alpha() > 0) || graphic->IsRaycastTarget();
    const Node& node = graphic->GetNode();
    // A text may well overflow a rectangle of no size.
    const Vec2 overlap = node.WorldRect().Intersection(scope->Clip()).Size();
    const bool inView = node.Get<Text>() ? overlap.x >= 0 && overlap.y >= 0 : overlap.x > 0 && overlap.y > 0;
    // A scope with zero alpha rules out even tap targets, and so does a transform that cannot be
    // inverted, such as one scaled to nothing.
    return showsOrTakesTaps && scope->alpha > 0 && inView && node.LocalToWorld().IsInvertible();
}

std::vector<const Node*> NodesInView(Scene& scene) {
    const DrawOrder& order = DrawOrder::Of(scene);
    std::unordered_set<const Node*> visible;
    for (const auto& entry : order.Graphics()) {
        if (!IsVisible(entry)) continue;
        // Climbs to just below the root, which has no parent and is left out. Ancestors are marked
        // even if they draw nothing themselves.
        for (const Node* node = &entry.graphic->GetNode(); node->Parent(); node = &*node->Parent())
            visible.insert(node);
    }

    std::vector<const Node*> nodes;
    // The set has no order of its own, so the result is picked from the ordered list.
    for (const auto& entry : order.Nodes()) {
        if (visible.contains(entry.node)) nodes.push_back(entry.node);
    }
    return nodes;
}

/// Demangling is slow, and a scene holds few classes.
const std::string& ClassName(const Component& component) {
    static std::unordered_map<std::type_index, std::string> names;
    // typeid of a reference gives the class of the object itself and not the base, so each
    // component class gets its own entry.
    const std::type_index type = typeid(component);
    auto found = names.find(type);
    if (found == names.end()) found = names.emplace(type, TypeName(type)).first;
    return found->second;
}

VisibleNode Describe(const Node& node, std::string path) {
    const Viewport& viewport = node.GetScene().GetViewport();
    const Vec2 bottomLeft = viewport.ToWindow(node.WorldRect().min);
    const Vec2 topRight = viewport.ToWindow(node.WorldRect().max);
    // World y grows upwards and window y downwards, so the corners are recombined. Window points
    // (10, 200) for the bottom left and (110, 150) for the top right give min (10, 150) and max
    // (110, 200).
    VisibleNode described{.path = std::move(path), .rect = {{bottomLeft.x, topRight.y}, {topRight.x, bottomLeft.y}}};

    for (const Component& component : node.Components()) described.components.push_back(ClassName(component));
    // A text that is not running is passed over, so its fields stay empty even though its class is
    // listed among the components.
    if (const auto text = node.Get<Text>(); text && text->IsRunning()) {
        described.text = text->GetText();
        described.fits = text->Fits();
        described.fontSize = text->ShownFontSize();
    }
    if (const auto image = node.Get<Image>(); image && image->IsRunning() && image->GetSprite()) {
        described.sprite = image->GetSprite().name;
    }
    if (const auto graphic = node.Get<Graphic>(); graphic && graphic->IsRunning())
        described.color = graphic->GetColor();
    // False means a button that a tap would not press; no value means no button at all.
    if (const auto button = node.Get<Button>()) described.button = PointerRouter::WouldPress(*button);
    return described;
}

}  // namespace

std::vector<VisibleNode> VisibleNodes(Scene& scene) {
    Paths paths;
    const std::vector<const Node*> nodes = NodesInView(scene);
    std::vector<VisibleNode> described;
    described.reserve(nodes.size());
    // The path is copied into the description, so the cached one stays intact for the node's
    // children.
    for (const Node* node : nodes) described.push_back(Describe(*node, paths.Of(*node)));
    return described;
}

}  // namespace quillon
