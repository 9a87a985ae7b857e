#pragma once

#include <optional>

#include "engine/core/geometry/Geometry.h"

namespace quillon {

/// Where a piece lies: on the field, or in the tray.
enum class PolyominoGamePosition { Grid = 0, Table = 1 };

/// A finished move of a piece.
struct MoveData {
    PolyominoGamePosition pastPosition = PolyominoGamePosition::Table;
    PolyominoGamePosition newPosition = PolyominoGamePosition::Table;
    /// The column and the row under the piece's header, before and after.
    std::optional<Vec2Int> pastGridIndex;
    std::optional<Vec2Int> newGridIndex;

    bool operator==(const MoveData&) const = default;
};

}  // namespace quillon
