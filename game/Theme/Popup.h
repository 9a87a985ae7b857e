#pragma once

#include <string>

#include "engine/motion/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/text/Text.h"

namespace quillon::theme {

struct PopupOptions {
    /// Of the card. The content area is 128 narrower and 260 lower.
    Vec2 size{900, 1000};
    std::string title;
    bool closeButton = true;
};

struct PopupParts {
    /// The dimmer. It covers the window, and catches every press beside the card.
    Handle<Button> background;
    Handle<Node> card;
    Handle<Text> title;
    /// Empty unless it was asked for.
    Handle<Button> closeButton;
    /// The card below its title, less the margins.
    Handle<Node> content;
    /// Over the whole popup.
    Handle<CanvasGroup> group;
    /// Plays "Open" whenever the popup is switched on. The trigger "Close" starts the state "Close" at once, and from
    /// then on no control of the popup answers. The float "Speed", at first 1, paces both.
    Handle<Animator> animator;
};

/// Makes a popup of `root`, which should cover the canvas: a card that eases in over a dimmed screen.
/// What its buttons do is up to the view.
PopupParts Popup(Node& root, const PopupOptions& options = {});

}  // namespace quillon::theme
