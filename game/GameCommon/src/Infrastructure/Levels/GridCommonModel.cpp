/*
 * Measures how far a level's picture sits off the centre of its field, by turning the cells into a
 * matrix of flags and comparing the empty margins.
 */
#include "game/GameCommon/src/Infrastructure/Levels/GridCommonModel.h"

#include "game/GameCommon/src/Infrastructure/Shapes/FieldHelper.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelData.h"

namespace quillon {

// Three empty columns at the left and one at the right give x = 1 - 3 = -2, twice the shift that
// would centre the picture.
Vec2 GridCommonModel::GetOffset(const FieldData& fieldData) const {
    const Vec2Int size(FieldHelper::ColumnCount, FieldHelper::RowCount);
    const auto isPicture = FillBoolMatrix(fieldData, size.y, size.x);

    // Both start at the full size, so a field without any picture cell gives zero.
    Vec2Int emptyBefore = size;
    Vec2Int emptyAfter = size;
    for (int row = 0; row < size.y; ++row) {
        for (int column = 0; column < size.x; ++column) {
            if (!isPicture[row][column]) continue;
            emptyBefore = glm::min(emptyBefore, Vec2Int(column, row));
            emptyAfter = glm::min(emptyAfter, size - 1 - Vec2Int(column, row));
        }
    }
    return emptyAfter - emptyBefore;
}

std::vector<std::vector<bool>> GridCommonModel::FillBoolMatrix(const FieldData& fieldData, int rawCount,
                                                               int columnCount) {
    std::vector matrix(rawCount, std::vector<bool>(columnCount));
    // Surplus data is ignored. With 4 columns, index 6 is row 1, column 2.
    for (int index = 0; index < rawCount * columnCount && index < std::ssize(fieldData.field); ++index) {
        matrix[index / columnCount][index % columnCount] = fieldData.field[index].colorIndex != 0;
    }
    return matrix;
}

}  // namespace quillon
