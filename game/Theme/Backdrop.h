#pragma once

#include "engine/scene/Node.h"

namespace quillon::theme {

/// Paper over the whole window, with faint pieces strewn along the sides of the canvas and beyond. The pointer passes
/// through it.
Handle<Node> Backdrop(Node& parent);

}  // namespace quillon::theme
