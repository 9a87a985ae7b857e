#pragma once

#include <span>
#include <string>
#include <vector>

namespace quillon {

inline constexpr int LevelSide = 12;
inline constexpr int LevelCellCount = LevelSide * LevelSide;
inline constexpr int MaxPieceSide = 4;

/// Cells of a level in ascending order. They are numbered from 0 in reading order, so a piece's first is its header.
using CellSet = std::vector<int>;

constexpr int ColumnOf(int cell) {
    return cell % LevelSide;
}

constexpr int RowOf(int cell) {
    return cell / LevelSide;
}

/// Where a level's cell lies in a picture that is `side` cells wide. Levels too are counted in reading order.
constexpr int PlaceInPicture(int side, int level, int cell) {
    const int levelsPerRow = side / LevelSide;
    return (level / levelsPerRow * LevelSide + RowOf(cell)) * side + level % levelsPerRow * LevelSide + ColumnOf(cell);
}

/// The cells of the level that share an edge with `cell`.
std::span<const int> NeighboursOf(int cell);

/// The tight box around some cells.
struct CellBox {
    int left = LevelSide;
    int top = LevelSide;
    int right = -1;
    int bottom = -1;

    static CellBox Around(const CellSet& cells);
    CellBox With(int cell) const;
    bool FitsPiece() const { return right - left < MaxPieceSide && bottom - top < MaxPieceSide; }
};

std::vector<CellSet> ConnectedParts(const CellSet& cells);

/// The cell count, the column count and the mask of the tight box, such as "7_2_11011111".
std::string ShapeIdOf(const CellSet& piece);

}  // namespace quillon
