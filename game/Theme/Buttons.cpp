#include "game/Theme/Buttons.h"

#include "engine/ui/layout/LinearLayout.h"
#include "game/Theme/ButtonLook.h"
#include "game/Theme/Labels.h"
#include "game/Theme/Panels.h"
#include "game/Theme/Pictures.h"

namespace quillon::theme {
namespace {

constexpr TextStyle LabelStyle{.name = "Label", .font = fonts::Display, .size = 52};
/// Room for two lines only once the label has shrunk.
constexpr float LabelHeight = 92;
/// The share of an icon button's face that the icon takes.
constexpr float IconShare = 0.56F;

/// `dress` puts the label and the icon on the face.
template <class Dress>
ButtonParts BuildButton(Node& parent, const Placement& placement, const std::string& name, ButtonKind kind,
                        Dress dress) {
    const auto node = parent.AddChild(name, placement);
    // The tap target stays put while the face moves.
    node->Add<Image>(Image::Options{.color = Color::Clear});
    const auto base =
        Panel(*node, Placement::Fill({.top = ButtonLook::Rise}), {.name = "Base", .radius = Corners::Round});
    const auto face =
        Panel(*node, Placement::Fill({.bottom = ButtonLook::Rise}), {.name = "Face", .radius = Corners::Round});

    ButtonParts parts{.node = node, .button = node->Add<Button>(), .face = face->GetNode()};
    dress(parts);
    node->Add<ButtonLook>(ButtonLook::Parts{kind, parts.button, base, face, {parts.label, parts.icon}});
    return parts;
}

}  // namespace

ButtonParts TextButton(Node& parent, const Placement& placement, const ButtonOptions& options) {
    return BuildButton(parent, OrSized(placement, ButtonSize), options.name, options.kind, [&](ButtonParts& parts) {
        const auto row = parts.face->AddChild("Row");
        row->Add<RowLayout>(
            RowLayout::Options{.padding = Insets::Symmetric(40, 0), .spacing = 20, .width = ChildSize::Preferred});
        if (!options.icon.empty()) parts.icon = Icon(*row, {.size = Vec2(64)}, options.icon);
        parts.label = Label(*row, LabelStyle, {.size = {0, LabelHeight}}, options.label);
    });
}

ButtonParts IconButton(Node& parent, const Placement& placement, const IconButtonOptions& options) {
    // As much taller than wide as makes the face a circle.
    const Vec2 usual{LeastTapSize, LeastTapSize + ButtonLook::Rise};
    return BuildButton(parent, OrSized(placement, usual), options.name, options.kind, [&](ButtonParts& parts) {
        const Anchor middle{.min = Vec2(0.5F - IconShare / 2), .max = Vec2(0.5F + IconShare / 2)};
        parts.icon = Icon(*parts.face, {.anchor = middle}, options.icon);
    });
}

}  // namespace quillon::theme
