#pragma once

#include "engine/core/geometry/Geometry.h"

namespace quillon {

/// Where content stands in a box that has room to spare.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The share of the spare room that lies to the left of the content, and above it.
inline Vec2 RoomBefore(Align align) {
    const auto index = static_cast<int>(align);
    return Vec2(Vec2Int(index % 3, index / 3)) / 2.0F;
}

}  // namespace quillon
