#pragma once

#include "engine/scene/Node.h"

// Three screens that together hold every widget and every icon.
namespace quillon::theme::sampler {

void BuildWelcome(Node& root);
void BuildWidgets(Node& root);
void BuildSettings(Node& root);

}  // namespace quillon::theme::sampler
