#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/core/geometry/Geometry.h"
#include "engine/scene/Handle.h"

namespace quillon {

class Graphic;

struct GridCellPositionData {
    /// (column, -row)
    Vec2Int cellIndex{};
    Vec2 anchoredPosition{};
};

/// Neighbours with a line between them. On a colour's border, the second may lie outside the field.
struct ConnectedGridCells {
    GridCellPositionData first;
    GridCellPositionData second;
};

/// A point of the field in half cells, so that the point between two cells is the sum of their positions.
using DividerKey = std::pair<int, int>;

/// One colour's lines.
struct DividerData {
    /// Between its pieces' places, in the order in which they get a line.
    std::vector<ConnectedGridCells> connectedCells;
    std::vector<ConnectedGridCells> borderConnectedCells;
    std::map<DividerKey, Handle<Graphic>> dividers;
    std::map<DividerKey, Handle<Graphic>> corners;
};

}  // namespace quillon
