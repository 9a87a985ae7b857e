#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/graphics/Shape.h"
#include "game/Theme/Look.h"

namespace quillon::theme {

struct CardOptions {
    std::string name = "Card";
    Color color = colors::Card;
    Corners radius = CardRadius;
};

/// A raised sheet with a soft shadow. It stops the pointer. A layout on its node leaves the sheet alone.
Handle<Node> Card(Node& parent, const Placement& placement, const CardOptions& options = {});

struct PanelOptions {
    std::string name = "Panel";
    Color color = colors::Paper;
    Corners radius = 36;
};

/// A flat patch that groups things on a card. The pointer passes through it.
Handle<Shape> Panel(Node& parent, const Placement& placement, const PanelOptions& options = {});

}  // namespace quillon::theme
