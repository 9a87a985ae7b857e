/*
 * Stands in for grid cells, piece cells and pieces where a test needs the board's interfaces but
 * no visuals. A test fills the public fields directly, and the getters that matter return them.
 * Only a few setters store anything; the other commands do nothing, and the remaining queries give
 * a fixed neutral answer. Since the fakes are components, each has to sit on a node, and the
 * sibling index or world position comes from there.
 */
#pragma once

#include "engine/scene/Node.h"
#include "game/Gameplay/src/Infrastructure/Board/IPolyHolder.h"

// A board with no views: cells and pieces that are only their data.

namespace quillon {

// State and fill change only when a test assigns the fields: TryToRelease, Select and SnapToGrid
// leave both as they were. Code that calls one of these and then reads CurrentState sees the old
// value.
struct FakeGridCell final : Component, IGridCell {
    Vec2Int position{};
    int color = 0;
    std::string shape;
    bool filled = false;
    GridCellState state = GridCellState::NotInit;
    // Set apart from shape: naming a shape makes the cell a header but doesn't point this handle
    // at the cell itself.
    Handle<IGridCell> header;

    // A header is the cell that carries a shape name, so a test leaves shape empty on the other
    // cells of the piece.
    bool IsHeader() const override { return !shape.empty(); }
    const std::string& ShapeName() const override { return shape; }
    int ColorIndex() const override { return color; }
    Vec2Int CellPosition() const override { return position; }
    Handle<IOutline> HintOutline() const override { return nullptr; }
    GridCellState CurrentState() const override { return state; }
    Node& Rect() const override { return GetNode(); }
    Handle<IGridCell> HeaderCell() const override { return header; }
    void SetHeaderCell(Handle<IGridCell> cell) override { header = cell; }
    bool IsFilled() const override { return filled; }
    int SiblingIndex() const override { return GetNode().SiblingIndex(); }
    void TryToRelease(int) override {}
    void SetStateOverDrag(bool) override {}
    void SnapToGrid(int) override {}
    void Select(bool) override {}
    void Unselect(bool) override {}
    void MoveInParent() override {}
    void MoveShadow(int) override {}
};

struct FakePolyCell final : Component, IPolyominoCell {
    Vec2Int offset{};
    int color = 0;
    std::string shape;
    Handle<IGridCell> nearest;

    // Unlike a grid cell, a piece cell is the header by its offset. One at (0, 0) counts even
    // without a shape name, and one at (1, 0) never does, so each piece needs a cell at the
    // origin.
    bool IsHeader() const override { return offset == Vec2Int(); }
    const std::string& ShapeName() const override { return shape; }
    int ColorIndex() const override { return color; }
    Vec2Int CellPosition() const override { return offset; }
    Vec2 WorldPosition() const override { return GetNode().WorldPosition(); }
    Handle<IGridCell> NearestGridCell() const override { return nearest; }
    void SetNearestGridCell(Handle<IGridCell> cell) override { nearest = cell; }

    Vec2 BackgroundSize() const override { return {}; }
    Vec2 TableOutlineSize() const override { return {}; }
    Color BackgroundColor() const override { return {}; }
    Handle<IPolyHolder> ParentHolder() const override { return nullptr; }
    Vec2 Size() const override { return {}; }
    // Stays false even after SetSnapped(true).
    bool IsSnapped() const override { return false; }
    void SetSnapped(bool) override {}
    Handle<Node> Parent() const override { return nullptr; }
    Color GridOutlineColor() const override { return {}; }
    void SetGridOutlineColor(Color) override {}
    bool IsHideAnimationCompleted() const override { return true; }
    bool IsGridObjectsVisible() const override { return true; }
    Handle<IGridCell> LastCell() const override { return nullptr; }
    void SetLastCell(Handle<IGridCell>) override {}
};

// Holds just a model and a list of cells, both filled by the test. Placing, moving or destroying
// it changes neither.
struct FakePoly final : Component, IPolyHolder {
    PolyModel model;
    PolyCells cells;

    PolyModel& Model() override { return model; }
    const PolyCells& Cells() const override { return cells; }

    Vec2 Position() const override { return {}; }
    int SiblingIndex() const override { return 0; }
    bool IsSnapped() const override { return false; }
    std::optional<Vec2Int> HeaderCellGridPosition() const override { return {}; }
    // Null even when cells contains a header, so code tested with this fake has to find the header
    // through Cells().
    Handle<IPolyominoCell> HeaderPolyCell() const override { return nullptr; }
    bool IsGridObjectsVisible() const override { return true; }
    void BuildHolder(std::span<const Vec2Int>, Color, int, std::string, PolyServices) override {}
    void SetOriginPositionParent(Node&) override {}
    void PlaceInTable(int, bool, bool) override {}
    void InsertCellsIntoGrid(const GridCells&) override {}
    void ShowHide(bool) override {}
    void RemoveCells() override {}
    // Accepts any place, so a test can't learn from this fake whether a piece fits.
    bool CanBePlacedInGrid(const GridCells&) const override { return true; }
    void ShowOutlineInCells(Color) override {}
    void HideOutline(bool) override {}
    void SetSiblingIndex(int) override {}
    void SetPosition(Vec2) override {}
    void SetParent(Node&) override {}
    void SetAsLastSibling() override {}
    void MoveToGrid(Handle<IGridCell>) override {}
    void UniteCellsInHolder() override {}
    void Destroy() override {}
};

}  // namespace quillon
