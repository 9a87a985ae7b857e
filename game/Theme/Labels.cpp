/*
 * Creates text nodes in the theme's styles. The named helpers each pick a style and hand
 * everything else to Label(), so a change to how text is set up belongs there and reaches them
 * all.
 */
#include "game/Theme/Labels.h"

#include <utility>

#include "engine/core/geometry/Viewport.h"

namespace quillon::theme {
namespace {

/// The display font's boldest cut is still lighter than the icons that stand beside it.
constexpr float DisplayBolder = 0.016F;

}  // namespace

// The node takes its name from the style, so labels of one style under the same parent share a
// name and cannot be told apart by it.
Handle<Text> Label(Node& parent, const TextStyle& style, const Placement& placement, std::string text) {
    // The size for a placement that brings none: the narrowest canvas less both margins, and one
    // and a half times the text size, so 78 high for size 52.
    const Vec2 oneLine{Viewport::LeastCanvasSize.x - 2 * Margin, 1.5F * style.size};
    const auto node = parent.AddChild(std::string(style.name), OrSized(placement, oneLine));
    // The least size gives a long text room to shrink. Only the display font is thickened; other
    // fonts get 0.
    return node->Add<Text>(Text::Options{.text = std::move(text),
                                         .font = std::string(style.font),
                                         .size = style.size,
                                         .minSize = LeastTextSize,
                                         .color = style.color,
                                         .wrap = style.wrap,
                                         .bolder = style.font == fonts::Display ? DisplayBolder : 0});
}

Handle<Text> Title(Node& parent, const Placement& placement, std::string text) {
    return Label(parent, styles::Title, placement, std::move(text));
}

Handle<Text> Heading(Node& parent, const Placement& placement, std::string text) {
    return Label(parent, styles::Heading, placement, std::move(text));
}

Handle<Text> Body(Node& parent, const Placement& placement, std::string text) {
    return Label(parent, styles::Body, placement, std::move(text));
}

Handle<Text> Caption(Node& parent, const Placement& placement, std::string text) {
    return Label(parent, styles::Caption, placement, std::move(text));
}

Handle<Text> Number(Node& parent, const Placement& placement, std::string text) {
    return Label(parent, styles::Number, placement, std::move(text));
}

}  // namespace quillon::theme
