#pragma once

#include "engine/core/geometry/Geometry.h"

namespace quillon {

/// The area within which a piece can be dragged.
struct LayerRectInfo {
    float scale = 1;
    Vec2 size{};

    static LayerRectInfo Default(Vec2 screenSize) { return {.size = screenSize}; }
};

}  // namespace quillon
