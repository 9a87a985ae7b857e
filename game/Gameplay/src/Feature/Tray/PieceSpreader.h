#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry/Geometry.h"

/// Finds room for the pieces of a crowded tray. All lengths are in cells, from the tray's bottom left corner.
namespace quillon::PieceSpreader {

struct Piece {
    /// Offsets from any one of them.
    std::vector<Vec2Int> cells;
    /// Where the middle of the piece would like to be.
    Vec2 home{};
};

/// The middle of each piece: inside `area`, clear of the others as far as there is room, and near its home.
/// Earlier pieces choose first.
std::vector<Vec2> Spread(std::span<const Piece> pieces, Vec2 area);

}  // namespace quillon::PieceSpreader
