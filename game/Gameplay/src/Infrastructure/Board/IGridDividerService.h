#pragma once

#include "game/Gameplay/src/Infrastructure/Board/IDividersView.h"
#include "game/Gameplay/src/Infrastructure/Board/IGridCell.h"

namespace quillon {

/// The lines around the selected colour's cells, and between some of its pieces' places.
class IGridDividerService {
public:
    virtual ~IGridDividerService() = default;

    /// Call it once the first colour has been selected.
    virtual void Initialize(Handle<IDividersView> dividersView) = 0;
    /// Whether a line of that colour runs between any two of the cells.
    virtual bool HasAnyDividerBetweenGridCells(const GridCells& familyGridCells, int originColorIndex) const = 0;
    /// Ends the level that `Initialize` began.
    virtual void Dispose() = 0;
};

}  // namespace quillon
