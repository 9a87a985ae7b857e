#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry/Color.h"
#include "engine/scene/Handle.h"
#include "game/Gameplay/src/Infrastructure/Board/ICell.h"

namespace quillon {

class IGridCell;
class IPolyHolder;
class Node;

/// A cell of a piece.
class IPolyominoCell : public ICell {
public:
    /// Of the coloured square.
    virtual Vec2 BackgroundSize() const = 0;
    /// The thickness of its outline in the tray: the upright sides', then the level sides'.
    virtual Vec2 TableOutlineSize() const = 0;
    virtual Color BackgroundColor() const = 0;
    virtual Handle<IPolyHolder> ParentHolder() const = 0;
    virtual Vec2 Size() const = 0;
    /// Whether it lies on a cell of the field.
    virtual bool IsSnapped() const = 0;
    virtual void SetSnapped(bool snapped) = 0;
    /// The piece, or a cell of the field.
    virtual Handle<Node> Parent() const = 0;
    virtual Color GridOutlineColor() const = 0;
    virtual void SetGridOutlineColor(Color color) = 0;
    virtual Vec2 WorldPosition() const = 0;
    /// False while its outline is fading.
    virtual bool IsHideAnimationCompleted() const = 0;
    /// Whether its outline layer is fully opaque.
    virtual bool IsGridObjectsVisible() const = 0;
    /// The cell of the field on which it lies, or would land.
    virtual Handle<IGridCell> NearestGridCell() const = 0;
    virtual void SetNearestGridCell(Handle<IGridCell> cell) = 0;
    /// The cell of the field on which it last settled.
    virtual Handle<IGridCell> LastCell() const = 0;
    virtual void SetLastCell(Handle<IGridCell> cell) = 0;
};

/// In reading order, so the header comes first.
using PolyCells = std::vector<Handle<IPolyominoCell>>;

/// Each cell's `NearestGridCell`, or each cell's `LastCell`; nothing unless all have one.
inline std::optional<std::vector<Handle<IGridCell>>> GridCellsOf(const PolyCells& cells,
                                                                 Handle<IGridCell> (IPolyominoCell::*which)() const) {
    std::vector<Handle<IGridCell>> gridCells;
    for (const auto& cell : cells) {
        if (!gridCells.emplace_back((*cell.*which)())) return std::nullopt;
    }
    return gridCells;
}

}  // namespace quillon
