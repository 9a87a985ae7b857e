#pragma once

#include <optional>
#include <vector>

#include "game/Gameplay/src/Infrastructure/Board/IGridCell.h"
#include "game/Gameplay/src/Infrastructure/Board/IPolyominoCell.h"

namespace quillon {

struct PolyGridCellsPair {
    Handle<IGridCell> gridCell;
    Handle<IPolyominoCell> polyCell;
    /// In the world.
    float distance = 0;
};

/// Finds where a piece would cover only free cells of its own colour.
namespace PolyPlaceFinder {

/// How far a piece's cells may be from a place, on average, to snap there.
inline constexpr float MaxSnapDistance = 130;

/// Gives every cell of the piece its `NearestGridCell`, or none of them. A chosen header is taken unchecked.
void TryToSnapNearCell(const GridRows& gridRows, const PolyCells& familyCells, bool ignoreDistance,
                       Handle<IGridCell> chosenHeaderGridCell = nullptr);

/// The cell for the piece's header: at the nearest place, or with `ignoreDistance` the first header of the piece's
/// own shape that a fitting place covers.
Handle<IGridCell> FindTheNearestGridCell(const GridRows& gridRows, const PolyCells& familyCells,
                                         const IPolyominoCell& headerCell, bool ignoreDistance);

/// What each cell would cover with the header on `headerGridCell`; nothing if the piece does not fit there.
std::optional<std::vector<PolyGridCellsPair>> GetPotentialCellPairs(const GridRows& gridRows,
                                                                    const PolyCells& familyCells,
                                                                    const IGridCell& headerGridCell);

bool IsGridCellAvailable(const IPolyominoCell& cell, const IGridCell& gridCell, const PolyCells& familyCells);

}  // namespace PolyPlaceFinder

}  // namespace quillon
