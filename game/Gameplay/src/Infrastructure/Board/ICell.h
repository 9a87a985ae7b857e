#pragma once

#include <string>

#include "engine/core/geometry/Geometry.h"

namespace quillon {

/// A square of the field or of a piece.
class ICell {
public:
    virtual ~ICell() = default;

    /// A piece's header is its first cell in reading order. On the field, it is the cell on which that one belongs.
    virtual bool IsHeader() const = 0;
    /// The piece's shape id; on the field, empty for all but headers.
    virtual const std::string& ShapeName() const = 0;
    /// The origin index, from 1.
    virtual int ColorIndex() const = 0;
    /// On the field (column, -row); on a piece the offset from its header, y upward.
    virtual Vec2Int CellPosition() const = 0;
};

}  // namespace quillon
