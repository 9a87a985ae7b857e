#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace quillon::theme {

enum class ButtonKind {
    Primary,    ///< teal: what the screen is for
    Secondary,  ///< white: every other choice
    Hint,       ///< coral: spends or earns a hint
    Reward,     ///< gold: collects something
};

struct ButtonOptions {
    std::string name = "Button";
    ButtonKind kind = ButtonKind::Primary;
    std::string label;
    /// An icon's name, to stand before the label. Optional.
    std::string icon;
};

struct IconButtonOptions {
    std::string name = "Button";
    ButtonKind kind = ButtonKind::Secondary;
    std::string icon;
};

struct ButtonParts {
    /// The theme never moves or scales it, so a view may.
    Handle<Node> node;
    Handle<Button> button;
    /// What dips. A badge on it dips along.
    Handle<Node> face;
    /// Each is empty on a button without one. Their colour, but not their alpha, follows the button's state.
    Handle<Text> label;
    Handle<Image> icon;
};

inline constexpr Vec2 ButtonSize{600, 150};

/// A capsule that dips while it is pressed, and lies flat and pale while it is not interactable.
ButtonParts TextButton(Node& parent, const Placement& placement, const ButtonOptions& options = {});

/// A round one, usually of the least tap size.
ButtonParts IconButton(Node& parent, const Placement& placement, const IconButtonOptions& options);

}  // namespace quillon::theme
