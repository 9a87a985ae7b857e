#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"
#include "game/Theme/Look.h"

namespace quillon::theme {

/// A built-in sprite by its key, in its own proportions and usually at its own size. The pointer passes through it.
Handle<Image> Picture(Node& parent, const Placement& placement, std::string_view key);

/// One of content/sprites/icons, by its name: `Icon(*row, {.anchor = Anchor::Left}, "music")`. Usually 72 units.
Handle<Image> Icon(Node& parent, const Placement& placement, std::string_view name, Color color = colors::Ink);

/// The game's name under its heart of pieces. Usually 800 x 720.
Handle<Image> Logo(Node& parent, const Placement& placement = {});

}  // namespace quillon::theme
