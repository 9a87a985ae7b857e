/*
 * Builds the theme's rounded surfaces from nodes that carry a Shape: a card holds two of them as
 * child layers, while a panel's node carries its one shape itself.
 */
#include "game/Theme/Panels.h"

#include "engine/ui/layout/LayoutElement.h"

namespace quillon::theme {
namespace {

void AddLayer(Node& card, const std::string& name, const Placement& placement, const Shape::Options& shape) {
    const auto layer = card.AddChild(name, placement);
    layer->Add<Shape>(shape);
    layer->Add<LayoutElement>(LayoutElement::Options{.ignored = true});
}

}  // namespace

Handle<Node> Card(Node& parent, const Placement& placement, const CardOptions& options) {
    const auto card = parent.AddChild(options.name, placement);
    // On a stretched anchor the size is relative, so the shadow is 8 units smaller than the card
    // on each axis. It is added first so that the sheet covers it.
    AddLayer(*card, "Shadow", {.size = Vec2(-8), .anchor = Anchor::Fill, .offset = {0, -12}},
             {.color = colors::Shadow, .radius = options.radius, .softness = 28, .raycastTarget = false});
    AddLayer(*card, "Sheet", Placement::Fill(), {.color = options.color, .radius = options.radius});
    return card;
}

Handle<Shape> Panel(Node& parent, const Placement& placement, const PanelOptions& options) {
    return parent.AddChild(options.name, placement)
        ->Add<Shape>(Shape::Options{.color = options.color, .radius = options.radius, .raycastTarget = false});
}

}  // namespace quillon::theme
