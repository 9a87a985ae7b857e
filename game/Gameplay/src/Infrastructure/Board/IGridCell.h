#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "game/Gameplay/src/Infrastructure/Board/ICell.h"

namespace quillon {

class IOutline;
class Node;

enum class GridCellState {
    NotInit = 0,              ///< no colour has been selected yet
    Selected = 1,             ///< of the selected colour
    SelectedHighlighted = 2,  ///< and a dragged piece would land on it
    Unselected = 3,           ///< of another colour
    Excess = 4,               ///< no part of the picture
};

/// A cell of the field.
class IGridCell : public ICell {
public:
    /// Dead for an excess cell.
    virtual Handle<IOutline> HintOutline() const = 0;
    virtual GridCellState CurrentState() const = 0;
    /// A piece's cell that settles here becomes its child.
    virtual Node& Rect() const = 0;
    /// The header of the piece's place that this cell is part of; a header's is itself.
    virtual Handle<IGridCell> HeaderCell() const = 0;
    virtual void SetHeaderCell(Handle<IGridCell> header) = 0;
    virtual bool IsFilled() const = 0;
    virtual int SiblingIndex() const = 0;

    /// Empties a filled cell. It is then selected if `originColorIndex` is its colour.
    virtual void TryToRelease(int originColorIndex) = 0;
    /// Only a selected cell shows that a dragged piece would land on it.
    virtual void SetStateOverDrag(bool isUnderCell) = 0;
    /// Fills the cell. It is then selected if `originColorIndex` is its colour.
    virtual void SnapToGrid(int originColorIndex) = 0;
    virtual void Select(bool animated) = 0;
    virtual void Unselect(bool animated) = 0;
    /// Above its siblings if it is selected, else below them.
    virtual void MoveInParent() = 0;
    virtual void MoveShadow(int shadowSiblingIndex) = 0;
};

using GridCells = std::vector<Handle<IGridCell>>;
/// From the top, each row from the left.
using GridRows = std::vector<GridCells>;

/// The cell whose `CellPosition` that is; empty outside the field.
inline Handle<IGridCell> CellAt(const GridRows& rows, Vec2Int position) {
    const int row = -position.y;
    const bool inside = row >= 0 && row < std::ssize(rows) && position.x >= 0 && position.x < std::ssize(rows[row]);
    return inside ? rows[row][position.x] : nullptr;
}

}  // namespace quillon
