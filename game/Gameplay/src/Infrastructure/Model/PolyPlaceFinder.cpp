/*
 * Looks for a place on the grid where each cell of a piece covers a free grid cell of its own
 * colour, and writes the outcome into the piece's cells. TryToSnapNearCell asks
 * FindTheNearestGridCell for the header's cell and derives the other cells from their offsets to
 * it. That search tries the grid cells in turn as the header, and GetPotentialCellPairs turns a
 * place down as soon as one member does not fit.
 */
#include "game/Gameplay/src/Infrastructure/Model/PolyPlaceFinder.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/scene/Node.h"

namespace quillon::PolyPlaceFinder {
namespace {

float AverageDistance(const std::vector<PolyGridCellsPair>& pairs) {
    float sum = 0;
    for (const auto& pair : pairs) sum += pair.distance;
    return sum / static_cast<float>(pairs.size());
}

}  // namespace

void TryToSnapNearCell(const GridRows& gridRows, const PolyCells& familyCells, bool ignoreDistance,
                       Handle<IGridCell> chosenHeaderGridCell) {
    // The claims must go before the search, because IsGridCellAvailable refuses a grid cell that a
    // member of the piece still claims. With old claims left in place, a piece could not settle
    // again where it already is.
    for (const auto& cell : familyCells) cell->SetNearestGridCell(nullptr);

    if (!chosenHeaderGridCell) {
        const auto header = std::ranges::find_if(familyCells, [](const auto& cell) { return cell->IsHeader(); });
        if (header == familyCells.end()) return;
        chosenHeaderGridCell = FindTheNearestGridCell(gridRows, familyCells, **header, ignoreDistance);
        if (!chosenHeaderGridCell) return;
    }
    for (const auto& cell : familyCells) {
        cell->SetNearestGridCell(CellAt(gridRows, chosenHeaderGridCell->CellPosition() + cell->CellPosition()));
    }
}

// With distances in force the strict comparison lets the first of two equally near places win. The
// limit applies to the average: two cells at 100 and 150 average 125 and may snap, though one of
// them is beyond 130.
Handle<IGridCell> FindTheNearestGridCell(const GridRows& gridRows, const PolyCells& familyCells,
                                         const IPolyominoCell& headerCell, bool ignoreDistance) {
    const auto isOwnHeader = [&](const PolyGridCellsPair& pair) {
        return pair.gridCell->IsHeader() && pair.gridCell->ShapeName() == headerCell.ShapeName();
    };

    Handle<IGridCell> nearest;
    float leastDistance = std::numeric_limits<float>::infinity();
    for (const auto& candidate : gridRows | std::views::join) {
        if (!IsGridCellAvailable(headerCell, *candidate, familyCells)) continue;
        const auto pairs = GetPotentialCellPairs(gridRows, familyCells, *candidate);
        if (!pairs) continue;

        if (ignoreDistance) {
            if (const auto own = std::ranges::find_if(*pairs, isOwnHeader); own != pairs->end()) return own->gridCell;
        } else if (const float distance = AverageDistance(*pairs);
                   distance <= MaxSnapDistance && distance < leastDistance) {
            nearest = candidate;
            leastDistance = distance;
        }
    }
    return nearest;
}

std::optional<std::vector<PolyGridCellsPair>> GetPotentialCellPairs(const GridRows& gridRows,
                                                                    const PolyCells& familyCells,
                                                                    const IGridCell& headerGridCell) {
    std::vector<PolyGridCellsPair> pairs;
    pairs.reserve(familyCells.size());
    for (const auto& cell : familyCells) {
        // CellAt yields an empty handle where the offset leaves the grid, so a piece that juts out
        // is refused here.
        const auto gridCell = CellAt(gridRows, headerGridCell.CellPosition() + cell->CellPosition());
        if (!gridCell || !IsGridCellAvailable(*cell, *gridCell, familyCells)) return std::nullopt;
        pairs.push_back({gridCell, cell, glm::distance(cell->WorldPosition(), gridCell->Rect().WorldPosition())});
    }
    return pairs;
}

bool IsGridCellAvailable(const IPolyominoCell& cell, const IGridCell& gridCell, const PolyCells& familyCells) {
    const auto claimsIt = [&](const auto& member) { return member->NearestGridCell().Get() == &gridCell; };
    return gridCell.ColorIndex() == cell.ColorIndex() && !gridCell.IsFilled() &&
           std::ranges::none_of(familyCells, claimsIt);
}

}  // namespace quillon::PolyPlaceFinder
