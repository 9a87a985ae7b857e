#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "game/Theme/Look.h"

namespace quillon::theme {

struct BadgeOptions {
    std::string name = "Badge";
    std::string text;
    Color color = colors::Gold;
    Color textColor = colors::Ink;
};

struct BadgeParts {
    Handle<Node> node;
    Handle<Text> label;
};

/// A count or a short word, to pin on a corner. Round, and wider around its pivot when its text needs that.
BadgeParts Badge(Node& parent, const Placement& placement, const BadgeOptions& options = {});

struct ProgressBarOptions {
    std::string name = "ProgressBar";
    float value = 0;
    Color color = colors::Teal;
};

/// Shows the slider's value, from 0 to 1, and takes no input. Usually 720 x 44.
Handle<Slider> ProgressBar(Node& parent, const Placement& placement, const ProgressBarOptions& options = {});

}  // namespace quillon::theme
