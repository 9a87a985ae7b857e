/*
 * Picks the first active cell, in the scroller's item order, whose height plus the scroller's own
 * is zero or less.
 */
#include "game/Lobby/src/Feature/Tiles/GridScrollerAdapter.h"

namespace quillon {

Handle<LobbyPuzzleItemView> GetNearestGridItem(const GridScrollerAdapter& scroller) {
    const float line = scroller.GetNode().AnchoredPosition().y;
    for (const auto& cell : scroller.GetItems()) {
        // With the scroller at 300, a cell at -200 gives 100 and is passed over; one at -400 gives
        // -100 and is returned.
        if (cell->GetNode().IsActive() && cell->GetNode().AnchoredPosition().y + line <= 0) return cell;
    }
    return nullptr;
}

}  // namespace quillon
