#pragma once

#include "engine/ui/recycling/GridScroller.h"
#include "game/Lobby/src/Feature/Tiles/LobbyPuzzleItemView.h"

namespace quillon {

/// The lobby's grid of puzzle tiles.
class GridScrollerAdapter final : public GridScroller<LobbyPuzzleItemView> {
public:
    using GridScroller::GridScroller;

    Event<> OnSelectionChangeStartEvent;
    Handle<Node> Current;

    /// Null at the root.
    Handle<Node> Parent() const { return GetNode().Parent(); }
};

/// The first cell, in the order of the pool, whose top has reached the scroller's line: its anchored y plus the
/// scroller's own is at most 0. None when no cell is bound.
Handle<LobbyPuzzleItemView> GetNearestGridItem(const GridScrollerAdapter& scroller);

}  // namespace quillon
