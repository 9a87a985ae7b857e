/*
 * Turns the saved pieces of a level into coloured cells of the field. Each text in the grid is
 * parsed into a piece, whose shape, colour and header position give the cells. A piece that does
 * not fit is dropped whole, while the others still count.
 */
#include "game/GameCommon/src/Feature/Levels/ColoredLevelBuilder.h"

#include <stdexcept>

#include "game/GameCommon/src/Infrastructure/Shapes/FieldHelper.h"
#include "game/GameCommon/src/Infrastructure/Shapes/PatternConfig.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelData.h"
#include "game/UserProfile/src/Infrastructure/Profile/InsertedHeaderShape.h"
#include "game/UserProfile/src/Infrastructure/Profile/PuzzleProgress.h"

namespace quillon {

namespace {

bool ValidateFieldData(const FieldData& fieldData) {
    return !fieldData.field.empty();
}

bool ValidateProgression(const LevelFieldProgression& levelProgression) {
    return levelProgression.grid && !levelProgression.grid->empty();
}

/// None for a malformed shape.
std::vector<Vec2Int> FindRelatedCellsToHeader(const std::string& shapeName) {
    try {
        return PatternConfig::CellsOf(shapeName);
    } catch (const std::invalid_argument&) {
        return {};
    }
}

bool IsOnField(Vec2Int cell) {
    return cell.x >= 0 && cell.x < FieldHelper::ColumnCount && cell.y >= 0 && cell.y < FieldHelper::RowCount;
}

/// All of the piece's cells, or none.
std::vector<FilledColorGridPosition> CellsOf(const InsertedHeaderShape& piece, const FieldData& fieldData) {
    const Vec2Int header = piece.gridPosition.ConvertToVector();
    // colorIndex counts from 1: with 4 colours, 1 to 4 are valid and read entries 0 to 3, while 0
    // or 5 drops the piece.
    if (!IsOnField(header) || piece.colorIndex < 1 || piece.colorIndex > std::ssize(fieldData.colors)) return {};
    const auto color = Color::Parse(fieldData.colors[piece.colorIndex - 1]);
    if (!color) return {};

    std::vector<FilledColorGridPosition> cells;
    for (const Vec2Int& offset : FindRelatedCellsToHeader(piece.shapeId)) {
        // The shape's y runs against the field's, hence the minus: header (3, 5) with offset (1,
        // 2) gives cell (4, 3).
        const Vec2Int cell = header + Vec2Int(offset.x, -offset.y);
        if (!IsOnField(cell)) return {};
        cells.push_back({cell.x, cell.y, *color});
    }
    return cells;
}

std::vector<FilledColorGridPosition> ApplyProgression(const FieldData& fieldData, const SharedList<std::string>& grid) {
    std::vector<FilledColorGridPosition> filled;
    for (const std::string& text : grid) {
        const auto cells = CellsOf(InsertedHeaderShape::ParseString(text), fieldData);
        // Cells are appended in grid order without a check for overlaps, so two pieces on one cell
        // list it twice.
        filled.insert(filled.end(), cells.begin(), cells.end());
    }
    return filled;
}

}  // namespace

std::optional<std::vector<FilledColorGridPosition>> ColoredLevelBuilder::BuildLevelColorProgress(
    const FieldData& fieldData, const LevelFieldProgression& levelProgression) const {
    // No value means that the field or the grid is missing or empty; an empty list means that no
    // piece gave a cell.
    if (!ValidateFieldData(fieldData) || !ValidateProgression(levelProgression)) return std::nullopt;
    return ApplyProgression(fieldData, *levelProgression.grid);
}

}  // namespace quillon
