/*
 * Builds a two-column grid of puzzle tiles in a window and hands its parts to the view that fills
 * it. The content comes first because the scroll view needs it, and the grid node gets its
 * Scroller before the adapter, which looks it up there.
 */
#include "game/Lobby/src/Feature/Tiles/PuzzleTileSize.h"
#include "game/Lobby/src/Feature/Tiles/VerticalScrollContainerView.h"

namespace quillon {

Handle<VerticalScrollContainerView> BuildPuzzleGrid(Node& window, float padding) {
    const auto content = window.AddChild("Content", {.anchor = Anchor::TopEdge});
    const auto scrollView = window.Add<ScrollView>(ScrollView::Options{.content = content});
    const auto grid = window.AddChild("Grid", Placement::Fill());
    // Dragging is off on this scroller; the adapter is given the window's scroll view as well.
    grid->Add<Scroller>(Scroller::Options{.direction = Axis::Vertical, .draggable = false});
    const auto scroller = grid->Add<GridScrollerAdapter>(
        GridScrollerAdapter::Options{.cells = {.scroller = grid->Get<Scroller>(),
                                               .cellPrefab = Template(LobbyPuzzleItemView::Key, BuildPuzzleTile),
                                               .cellSize = PuzzleTileSize,
                                               .cellSpacing = PuzzleTileSpacing,
                                               .columns = 2,
                                               .columnSpacing = PuzzleTileSpacing},
                                     .scrollView = scrollView,
                                     .paddingTop = padding,
                                     .paddingBottom = padding});
    return window.Add<VerticalScrollContainerView>(
        VerticalScrollContainerView::Parts{.scrollContainerCanvasGroup = window.Add<CanvasGroup>(),
                                           .gridScroller = scroller,
                                           .containerTransform = content,
                                           .scrollView = scrollView});
}

}  // namespace quillon
