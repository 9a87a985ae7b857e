#pragma once

#include <vector>

#include "engine/motion/Track.h"
#include "engine/ui/graphics/CanvasGroup.h"

namespace quillon {

struct RevealLight {
    /// At 0 until it is faded in.
    Handle<CanvasGroup> group;
    /// Turning them and growing them is left to the clip.
    Handle<Node> rays;
};

/// A golden glow just around `container`, with rays that reach far beyond it.
RevealLight AddRevealLight(Node& container);

/// A brush that scrubs to and fro along the front of a paint wave that runs over `picture` from `start` to `end`.
/// It grows in just before `start`, and is gone by `end`.
std::vector<Track> AddRevealBrush(Node& picture, Seconds start, Seconds end);

}  // namespace quillon
