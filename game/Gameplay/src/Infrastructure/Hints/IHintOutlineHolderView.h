#pragma once

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/Gameplay/src/Infrastructure/Board/IGridCell.h"
#include "game/Gameplay/src/Infrastructure/Model/HeaderGridCellOutlines.h"

namespace quillon {

/// The layer above the field that holds the hint outlines.
class IHintOutlineHolderView {
public:
    virtual ~IHintOutlineHolderView() = default;

    /// Takes over the outlines of one place.
    virtual void InsertOutlineFamily(int colorIndex, HeaderGridCellOutlines headerCellOutlines) = 0;
    /// One place after another. A place that has begun to fade in goes on after a cancellation.
    virtual Task<> FadeInHintsAsync(int colorIndex, GridCells headerCells, CancellationToken token) = 0;
    /// For good.
    virtual Task<> FadeOutAsync() = 0;
};

}  // namespace quillon
