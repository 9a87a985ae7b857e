#pragma once

#include <string>
#include <string_view>

#include "engine/core/geometry/Geometry.h"

namespace quillon {

/// A cell of the field: x is its column and y its row.
struct GridPosition {
    GridPosition() = default;
    GridPosition(int column, int row) : x(column), y(row) {}
    explicit GridPosition(Vec2Int vector) : x(vector.x), y(vector.y) {}

    Vec2Int ConvertToVector() const { return {x, y}; }
    /// "(12; 3)"
    std::string ToString() const;
    bool operator==(const GridPosition&) const = default;

    int x = 0;
    int y = 0;
};

/// A piece that lies on the field, as a saved board lists it.
struct InsertedHeaderShape {
    GridPosition gridPosition;  ///< the cell under the piece's header cell
    int colorIndex = 0;
    std::string shapeId;

    /// "12;3,0,L4": the cell, the colour and the shape.
    std::string ToOptimizedString() const;
    /// The way back. Any other text logs an error and gives the empty value.
    static InsertedHeaderShape ParseString(std::string_view text);

    bool operator==(const InsertedHeaderShape&) const = default;
};

}  // namespace quillon
