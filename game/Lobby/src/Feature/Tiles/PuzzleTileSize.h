#pragma once

#include "engine/core/geometry/Geometry.h"

namespace quillon {

/// Two to a line across the canvas, between its margins.
inline constexpr Vec2 PuzzleTileSize{472, 540};
inline constexpr float PuzzleTileSpacing = 40;

}  // namespace quillon
