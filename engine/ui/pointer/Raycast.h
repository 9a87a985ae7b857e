#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace quillon {

struct RaycastHit {
    Handle<Node> node;
    std::string layer;
};

/// The nodes with a raycast target at a point of the canvas, topmost first. Left out is whatever a mask hides there,
/// and whatever lies in a canvas or group that takes no input.
std::vector<RaycastHit> Raycast(Scene& scene, Vec2 point);

}  // namespace quillon
