/*
 * Provides the cell geometry that cutting, checking and drawing share: neighbours, tight boxes,
 * connected parts and shape ids. Cells are plain numbers in a 12 by 12 grid, so each step to a
 * neighbour has to respect the grid's edges.
 */
#include "tools/content/src/levels/LevelCells.h"

#include <utility>

namespace quillon {

// The table is built on the first call, which the language makes safe when puzzles are built on
// several threads. It lives until the program ends, so the spans stay valid. Cell 0 has the
// neighbours 1 and 12.
std::span<const int> NeighboursOf(int cell) {
    static const auto Table = [] {
        std::array<CellSet, LevelCellCount> table;
        for (int each = 0; each < LevelCellCount; ++each) {
            if (RowOf(each) > 0) table[each].push_back(each - LevelSide);
            if (ColumnOf(each) > 0) table[each].push_back(each - 1);
            if (ColumnOf(each) < LevelSide - 1) table[each].push_back(each + 1);
            if (RowOf(each) < LevelSide - 1) table[each].push_back(each + LevelSide);
        }
        return table;
    }();
    return Table[cell];
}

CellBox CellBox::Around(const CellSet& cells) {
    // The default box is inside out (left 12, right -1), so the first cell sets all four sides.
    CellBox box;
    for (const int cell : cells) box = box.With(cell);
    return box;
}

CellBox CellBox::With(int cell) const {
    const int column = ColumnOf(cell);
    const int row = RowOf(cell);
    return {std::min(left, column), std::min(top, row), std::max(right, column), std::max(bottom, row)};
}

std::vector<CellSet> ConnectedParts(const CellSet& cells) {
    std::array<bool, LevelCellCount> waiting{};
    for (const int cell : cells) waiting[cell] = true;

    std::vector<CellSet> parts;
    for (const int start : cells) {
        if (!std::exchange(waiting[start], false)) continue;
        CellSet& part = parts.emplace_back(CellSet{start});
        // The part serves as its own queue. The loop goes by index because `push_back` may move
        // the elements.
        for (std::size_t next = 0; next < part.size(); ++next) {
            for (const int neighbour : NeighboursOf(part[next])) {
                if (std::exchange(waiting[neighbour], false)) part.push_back(neighbour);
            }
        }
        // Cells were added by distance from the start, not in ascending order.
        std::ranges::sort(part);
    }
    return parts;
}

// Depends on the form and not on the position: cells 1, 12 and 13 give "3_2_0111", and so do 2, 13
// and 14.
std::string ShapeIdOf(const CellSet& piece) {
    const CellBox box = CellBox::Around(piece);
    const int columns = box.right - box.left + 1;
    std::string mask(columns * (box.bottom - box.top + 1), '0');
    for (const int cell : piece) mask[(RowOf(cell) - box.top) * columns + ColumnOf(cell) - box.left] = '1';
    return fmt::format("{}_{}_{}", piece.size(), columns, mask);
}

}  // namespace quillon
