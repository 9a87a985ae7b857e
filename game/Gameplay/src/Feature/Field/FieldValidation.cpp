/*
 * Checks a level's field as plain data and throws at the first problem it meets. The cell count is
 * compared first, because the loop then indexes the field up to that count; colours and pieces are
 * checked cell by cell after it. The inner errors do not know the level, so ValidateField catches
 * them and rethrows with its id added.
 */
#include "game/Gameplay/src/Feature/Field/FieldValidation.h"

#include <stdexcept>

#include <fmt/format.h>

#include "game/GameCommon/src/Infrastructure/Shapes/FieldHelper.h"
#include "game/GameCommon/src/Infrastructure/Shapes/PatternConfig.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelData.h"

namespace quillon {

namespace {

using FieldHelper::ColumnCount;
using FieldHelper::RowCount;

void ValidateCell(const ShapeData& cell, int column, int row, const FieldData& fieldData) {
    // Zero stands for no colour and real colours count from 1, so the size itself is allowed: with
    // 5 colours, 0 to 5 pass and 6 throws.
    if (cell.colorIndex < 0 || cell.colorIndex > std::ssize(fieldData.colors)) {
        throw std::invalid_argument(fmt::format("the cell at {};{} has colour {} of {}", column, row, cell.colorIndex,
                                                fieldData.colors.size()));
    }
    if (cell.colorIndex == 0 || cell.shapeId.empty()) return;

    for (const Vec2Int& offset : PatternConfig::CellsOf(cell.shapeId)) {
        // Offsets count y upward while rows count downward: an offset of (1, -1) from column 2,
        // row 3 tests column 3, row 4.
        if (column + offset.x < 0 || column + offset.x >= ColumnCount || row - offset.y >= RowCount) {
            throw std::invalid_argument(
                fmt::format("the piece {} at {};{} leaves the field", cell.shapeId, column, row));
        }
    }
}

}  // namespace

void ValidateField(const FieldData& fieldData, const std::string& levelId) {
    constexpr int CellCount = RowCount * ColumnCount;
    try {
        if (std::ssize(fieldData.field) != CellCount) {
            throw std::invalid_argument(
                fmt::format("its field has {} cells, not {}", fieldData.field.size(), CellCount));
        }
        for (int index = 0; index < CellCount; ++index) {
            ValidateCell(fieldData.field[index], index % ColumnCount, index / ColumnCount, fieldData);
        }
    } catch (const std::invalid_argument& problem) {
        throw std::invalid_argument(fmt::format("Level [{}] cannot be played: {}", levelId, problem.what()));
    }
}

}  // namespace quillon
