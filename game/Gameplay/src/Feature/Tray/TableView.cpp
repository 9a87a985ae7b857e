/*
 * Lays out the tray: AdjustGrid sets columns and spacing for the groups, and ArrangeSlots then
 * moves the slots of pieces that would crowd each other. Slot positions are read from the finished
 * layout, so a change of the grid has to come before ArrangeSlots.
 */
#include "game/Gameplay/src/Feature/Tray/TableView.h"

#include <algorithm>

#include "engine/ui/layout/GridLayout.h"
#include "game/Gameplay/src/Feature/Pieces/PolyominoHolderView.h"
#include "game/Gameplay/src/Feature/Tray/PieceSpreader.h"
#include "game/Gameplay/src/Infrastructure/Model/TableConfig.h"

namespace quillon {
namespace {

/// Between the tray's edge and the cells of the pieces in it.
constexpr float Rim = 18;

}  // namespace

void TableView::Awake() {
    // Has to be read before the first AdjustGrid, which overwrites the grid's spacing.
    defaultSpacing_ = parts_.grid->Spacing();
}

void TableView::AdjustGrid(int count, int groupCount) const {
    // Rounds up: five groups in two rows give (5 + 2 - 1) / 2 = 3 columns. A count of zero would
    // divide by zero.
    parts_.grid->SetColumns((groupCount + count - 1) / count);
    const int entry = std::max(groupCount - 1, 0);
    parts_.grid->SetSpacing(entry < std::ssize(parts_.spacingArray) ? parts_.spacingArray[entry] : defaultSpacing_);
}

void TableView::ArrangeSlots(const Polies& polies) const {
    RebuildLayout(Content());
    const quillon::Rect area = Rect().WorldRect().Inset(Insets::All(Rim));

    std::vector<Handle<Node>> slots;
    std::vector<PieceSpreader::Piece> pieces;
    for (const auto& poly : polies) {
        const auto slot = poly->Model().originTableParentPosition;
        if (!slot) continue;
        // Undoes an earlier spread, so that home is measured from the slot's anchor and shifts do
        // not add up.
        slot->SetAnchoredPosition({});
        slots.push_back(slot);
        pieces.push_back({.home = (slot->WorldPosition() - area.min) / TableCellSize});
        for (const auto& cell : poly->Cells()) pieces.back().cells.push_back(cell->CellPosition());
    }
    if (std::ssize(slots) <= TableConfig::MaxGroupCount) return;

    const std::vector<Vec2> middles = PieceSpreader::Spread(pieces, area.Size() / TableCellSize);
    // Middles come back in the order of the pieces, in table cells from the area's corner, and are
    // turned back into world units here.
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i]->SetWorldPosition(area.min + middles[i] * TableCellSize);
}

}  // namespace quillon
