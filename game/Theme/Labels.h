#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/ui/text/Text.h"
#include "game/Theme/Look.h"

namespace quillon::theme {

struct TextStyle {
    /// Of the label's node.
    std::string_view name;
    std::string_view font;
    float size = LeastTextSize;
    Color color = colors::Ink;
    bool wrap = true;
};

namespace styles {
inline constexpr TextStyle Title{.name = "Title", .font = fonts::Display, .size = 72};
inline constexpr TextStyle Heading{.name = "Heading", .font = fonts::Display, .size = 52};
inline constexpr TextStyle Body{.name = "Body", .font = fonts::Body, .size = 44};
inline constexpr TextStyle Caption{.name = "Caption", .font = fonts::Small, .size = 36, .color = colors::SoftInk};
inline constexpr TextStyle Number{.name = "Number", .font = fonts::Numbers, .size = 56, .wrap = false};
}  // namespace styles

/// Centred text that shrinks to fit, as far as `LeastTextSize`. Usually one line high, and as wide as the narrowest
/// screen's margins allow.
Handle<Text> Label(Node& parent, const TextStyle& style, const Placement& placement, std::string text = {});

/// Where a label stands unless it is told: all over its parent, clear of round corners.
inline Placement Padded() {
    return Placement::Fill(Insets::Symmetric(Gap, 0));
}

Handle<Text> Title(Node& parent, const Placement& placement = Padded(), std::string text = {});
Handle<Text> Heading(Node& parent, const Placement& placement = Padded(), std::string text = {});
Handle<Text> Body(Node& parent, const Placement& placement = Padded(), std::string text = {});
Handle<Text> Caption(Node& parent, const Placement& placement = Padded(), std::string text = {});
/// For counts and countdowns; never wraps.
Handle<Text> Number(Node& parent, const Placement& placement = Placement::Fill(), std::string text = {});

}  // namespace quillon::theme
