#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/controls/Toggle.h"

namespace quillon::theme {

struct ToggleOptions {
    std::string name = "Toggle";
    bool isOn = false;
};

/// A switch whose knob slides to the right and shows a tick when it is on. The placement is the tap target's,
/// usually 170 x 130; the switch keeps its size in the middle of that.
Handle<quillon::Toggle> Toggle(Node& parent, const Placement& placement, const ToggleOptions& options = {});

}  // namespace quillon::theme
