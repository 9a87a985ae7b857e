#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/graphics/CanvasGroup.h"

namespace quillon {

/// A ring of golden sparkles around the parent's middle, invisible until its group is faded in. Scale its node to
/// make them fly apart.
Handle<CanvasGroup> AddSparkles(Node& parent, int count, float radius, float size);

}  // namespace quillon
