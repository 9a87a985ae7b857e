#pragma once

#include <vector>

#include "game/Gameplay/src/Infrastructure/Board/IGridCell.h"
#include "game/Gameplay/src/Infrastructure/Board/IOutline.h"

namespace quillon {

/// The hint outlines of one piece's place.
struct HeaderGridCellOutlines {
    Handle<IGridCell> headerGridCell;
    std::vector<Handle<IOutline>> familyOutlines;
};

}  // namespace quillon
