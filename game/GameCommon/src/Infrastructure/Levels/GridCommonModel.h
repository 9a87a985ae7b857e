#pragma once

#include <vector>

#include "engine/core/geometry/Geometry.h"

namespace quillon {

struct FieldData;

/// Where a level's picture lies within its field.
class GridCommonModel {
public:
    /// The empty columns at the right less those at the left, and the empty rows at the bottom less those at the top.
    Vec2 GetOffset(const FieldData& fieldData) const;

    /// Row by row, whether each cell is part of the picture. One that the data lacks is not.
    static std::vector<std::vector<bool>> FillBoolMatrix(const FieldData& fieldData, int rawCount, int columnCount);
};

}  // namespace quillon
