/*
 * Keeps the field's cells grouped into the pieces' places, and for each colour a list of its
 * pieces with where each one lies. `Initialize` builds the groups from the grid, and
 * `AddPolyominoToColor` fills the lists and passes the pieces' own drag and move events on through
 * this model. Changes of position come in through `UpdatePolyPositions` and
 * `SetPositionForAllPolies`, which store them first and then report the colour's new fill share.
 */
#include "game/Gameplay/src/Infrastructure/Model/GameTableModel.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "game/GameCommon/src/Infrastructure/Shapes/PatternConfig.h"
#include "game/Helpers/src/Infrastructure/TagLogger.h"

namespace quillon {

void GameTableModel::Initialize(GridRows gridCells, const FieldConfig& fieldConfig,
                                AnimationConfig colorChangeAnimationConfig) {
    // Stored before the search for headers, which reads the cells back from `gridCells_`.
    gridCells_ = std::move(gridCells);
    fieldConfig_ = fieldConfig;
    colorChangeAnimationConfig_ = colorChangeAnimationConfig;

    // The families are complete before any cell is told its header, so a piece that leaves the
    // field throws without a cell having been changed.
    headerFamilies_ = FindHeaders(PictureCells());
    for (const auto& [header, familyCells] : headerFamilies_) {
        for (const auto& cell : familyCells) cell->SetHeaderCell(header);
    }
}

GridCells GameTableModel::PictureCells() const {
    GridCells cells;
    for (const auto& row : gridCells_) {
        std::ranges::copy_if(row, std::back_inserter(cells),
                             [](const auto& cell) { return cell->CurrentState() != GridCellState::Excess; });
    }
    return cells;
}

std::vector<GridHeaderFamily> GameTableModel::FindHeaders(const GridCells& cells) const {
    std::vector<GridHeaderFamily> families;
    for (const auto& cell : cells) {
        if (cell->IsHeader()) families.push_back({cell, FindRelatedCellsToHeader(*cell)});
    }
    return families;
}

GridCells GameTableModel::FindRelatedCellsToHeader(const IGridCell& headerCell) const {
    GridCells family;
    // The offsets count from the header: a header at (4, 2) with the offset (1, 0) gives the cell
    // (5, 2). A position without a cell is an error, while an excess cell is just left out.
    for (const Vec2Int& offset : PatternConfig::CellsOf(headerCell.ShapeName())) {
        auto cell = CellAt(gridCells_, headerCell.CellPosition() + offset);
        if (!cell) throw std::out_of_range(fmt::format("The piece {} leaves the field", headerCell.ShapeName()));
        if (cell->CurrentState() != GridCellState::Excess) family.push_back(std::move(cell));
    }
    return family;
}

std::vector<GridHeaderFamily> GameTableModel::GetHeadersByColor(int colorIndex) const {
    std::vector<GridHeaderFamily> families;
    std::ranges::copy_if(headerFamilies_, std::back_inserter(families),
                         [&](const auto& family) { return family.header->ColorIndex() == colorIndex; });
    return families;
}

int GameTableModel::GetSiblingIndexToPasteCompletedTexture() const {
    GridCells selected = PictureCells();
    std::erase_if(selected, [](const auto& cell) { return cell->CurrentState() != GridCellState::Selected; });
    if (selected.empty()) return 0;
    // Each selected cell takes two children, itself and its shadow. With 100 children and 3
    // selected cells this gives 100 - 6 - 1 = 93. Only the first cell's parent is asked, so the
    // selected cells must share one.
    return selected.front()->Rect().Parent()->ChildCount() - 2 * static_cast<int>(selected.size()) - 1;
}

void GameTableModel::AddPolyominoToColor(int colorIndex, const Handle<IPolyHolder>& poly) {
    // Nothing checks for duplicates: a piece added twice would weigh twice in the fill share and
    // have its events passed on twice.
    polyominoes_[colorIndex].push_back({poly, PolyominoGamePosition::Table});
    polySubscriptions_ += poly->OnDragStarted.Subscribe(this, &GameTableModel::OnPolyDraggingStarted);
    polySubscriptions_ += poly->OnMoveStarted.Subscribe(this, &GameTableModel::OnMoveStarted);
}

void GameTableModel::OnPolyDraggingStarted(const Handle<IPolyHolder>& poly) const {
    const auto& locations = polyominoes_.at(poly->Model().colorIndex);
    const auto location = std::ranges::find(locations, poly, &PolyLocation::poly);
    if (location == locations.end()) throw std::out_of_range("The dragged piece is not listed under its colour");
    // Listeners get a copy, which still tells where the piece was taken from after the list has
    // been updated.
    OnPolyDragStarted.Raise(PolyLocation(*location));
}

void GameTableModel::UpdatePolyPositions(int colorIndex, const Polies& polies, PolyominoGamePosition newPosition) {
    for (const auto& poly : polies) {
        const auto color = polyominoes_.find(colorIndex);
        if (color == polyominoes_.end()) {
            TagLogger::LogError(LogTag::Gameplay, "Trying to update polyomino position for color that doesn't exist");
            continue;
        }
        const auto location = std::ranges::find(color->second, poly, &PolyLocation::poly);
        if (location == color->second.end()) {
            TagLogger::LogError(LogTag::Gameplay,
                                "Trying to update polyomino position for polyomino that doesn't exist");
            continue;
        }
        // Set before `OnPolyMoved`, so a listener that asks the model sees the new position.
        // `OnTableUpdated` waits until the whole batch is done.
        location->UpdatePosition(newPosition);
        OnPolyMoved.Raise(poly, newPosition);
    }
    OnTableUpdated.Raise(colorIndex, GetFillAmountByColor(colorIndex), polies);
}

void GameTableModel::SetPositionForAllPolies(int colorIndex, PolyominoGamePosition position) {
    const auto color = polyominoes_.find(colorIndex);
    // Leaving here keeps `GetFillAmountByColor` from throwing for a colour without pieces.
    if (color == polyominoes_.end()) return;

    Polies polies;
    for (auto& location : color->second) {
        location.UpdatePosition(position);
        polies.push_back(location.poly);
    }
    OnTableUpdated.Raise(colorIndex, GetFillAmountByColor(colorIndex), polies);
}

void GameTableModel::Clear() {
    // Cancelled before the lists go, because a drag event from a forgotten piece would make
    // `OnPolyDraggingStarted` throw.
    polySubscriptions_.Clear();
    polyominoes_.clear();
}

bool GameTableModel::IsAllPoliesPlaced(int colorIndex) const {
    // The lookup comes first because `GetPoliesCount` throws for a colour that is not listed.
    return !polyominoes_.contains(colorIndex) || GetPoliesCount(PolyominoGamePosition::Table, colorIndex) == 0;
}

float GameTableModel::GetFillAmountByColor(int colorIndex) const {
    const auto inTray = static_cast<float>(GetPoliesCount(PolyominoGamePosition::Table, colorIndex));
    // With 4 pieces, 1 of them in the tray, the share is 1 - 1/4 = 0.75. The divisor is not zero,
    // since a colour is listed only once a piece is added to it.
    return 1 - inTray / static_cast<float>(polyominoes_.at(colorIndex).size());
}

int GameTableModel::GetPoliesCount(PolyominoGamePosition gamePosition, std::optional<int> colorIndex) const {
    // Only a given colour is checked; without one, an empty table simply counts 0.
    if (colorIndex && !polyominoes_.contains(*colorIndex))
        throw std::out_of_range(fmt::format("{} doesn't exist!", *colorIndex));

    int count = 0;
    for (const auto& [color, locations] : polyominoes_) {
        if (colorIndex && color != *colorIndex) continue;
        count += static_cast<int>(std::ranges::count(locations, gamePosition, &PolyLocation::gamePosition));
    }
    return count;
}

}  // namespace quillon
