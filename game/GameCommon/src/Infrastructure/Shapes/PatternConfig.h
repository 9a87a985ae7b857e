#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry/Geometry.h"

namespace quillon {

/// A piece's shape, read from its id: the cell count, the column count and the mask of its box in reading order.
/// "3_2_1110" is two cells above one. Whatever is malformed throws `std::invalid_argument`.
class PatternConfig {
public:
    PatternConfig(int columnCount, int cellCount, std::string chars)
        : columnCount_(columnCount), cellCount_(cellCount), chars_(std::move(chars)) {}

    /// The id's own cell count is not looked at.
    static PatternConfig TryConvertPatternToConfig(std::string_view pattern);

    /// The piece's cells in reading order, as offsets from the first, its header: x to the right and y upward.
    static std::vector<Vec2Int> GetRelatedCellsIndexPositions(const PatternConfig& config);

    /// Both steps in one.
    static std::vector<Vec2Int> CellsOf(std::string_view shapeId) {
        return GetRelatedCellsIndexPositions(TryConvertPatternToConfig(shapeId));
    }

private:
    int columnCount_;
    int cellCount_;
    std::string chars_;
};

}  // namespace quillon
