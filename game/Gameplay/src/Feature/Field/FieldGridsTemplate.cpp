/*
 * Builds the field: a card of fixed size, a container in its middle with a grid of cells, and the
 * dividers. BuildCells calls BuildCell for each place in the grid, and the resulting views go to
 * FieldGridsView together with the colours for the different ways of playing. Cell positions and
 * the container's size both derive from CellSize, so they stay in step.
 */
#include <fmt/format.h>

#include "game/GameCommon/src/Infrastructure/Shapes/FieldHelper.h"
#include "game/Gameplay/src/Feature/Dividers/DividersView.h"
#include "game/Gameplay/src/Feature/Field/FieldGridsView.h"
#include "game/Gameplay/src/Feature/Outlines/Outline.h"
#include "game/Theme/Labels.h"
#include "game/Theme/Panels.h"

namespace quillon {

namespace {

constexpr float CellSize = FieldGridsView::CellSize;
constexpr Color LandingColor = Color::Hex(0x6CC4B7);

// The selected colour's numbers are larger and heavier, so that colour is not the only cue.
constexpr theme::TextStyle PlainNumber{.name = "Number", .font = theme::fonts::Small, .size = 38, .wrap = false};
constexpr theme::TextStyle SelectedNumber{
    .name = "SelectedNumber", .font = theme::fonts::Numbers, .size = 50, .wrap = false};

// The options come by value, so switching off the raycasts changes only this copy. Shapes made
// here never catch the pointer.
Handle<Shape> AddShape(Node& node, Shape::Options options) {
    options.raycastTarget = false;
    return node.Add<Shape>(options);
}

Handle<GridCellView> BuildCell(Node& container, int column, int row) {
    // Measured in cells from the middle, with row 0 at the top. In a grid of 9 columns, column 0
    // would lie 4 cells to the left, at -336 units; with 8 columns it would be 3.5 cells, which is
    // why the division is by 2.0 and not by an integer.
    const Vec2 fromMiddle(column - (FieldHelper::ColumnCount - 1) / 2.0, (FieldHelper::RowCount - 1) / 2.0 - row);
    const auto cell = container.AddChild(fmt::format("Cell_{}_{}", column, row),
                                         {.size = Vec2(CellSize), .offset = fromMiddle * CellSize});
    // The cell's visuals all hang from this child, so moving or scaling it leaves the cell's own
    // place in the grid alone.
    const auto face = cell->AddChild("Face");
    const auto background = AddShape(*face, {.borderWidth = 2});

    // Braced initializers run in the order written, so reordering these parts also reorders what
    // is added to the face. The shadow is 88 units wide and shifted down by 4, so before softening
    // it reaches 6 units below the cell and 2 to each side.
    return cell->Add<GridCellView>(GridCellView::Parts{
        .baseParent = face,
        .numText = theme::Label(*face, PlainNumber, Placement::Fill()),
        .selectedNumText = theme::Label(*face, SelectedNumber, Placement::Fill()),
        .backgroundImage = background,
        .selectedEffectImage = AddShape(*face, {.color = LandingColor.WithAlpha(0)}),
        .hintOutline = AddOutline<HintOutline>(*face, "HintOutline", {.thickness = 8, .radius = 12}),
        .fieldOutline = AddOutline<FieldOutline>(*face, "FieldOutline", {.thickness = 5, .radius = 8, .overhang = 4}),
        .fieldShadow = AddShape(*face->AddChild("Shadow", {.size = Vec2(CellSize + 4), .offset = {0, -4}}),
                                {.color = Color::Clear, .softness = 10}),
        .dotImage = AddShape(*face->AddChild("Dot", {.size = Vec2(20)}), {.radius = Corners::Round})});
}

// The result is indexed by row first and then by column, as `rows[row][column]`.
GridCellViews BuildCells(Node& container) {
    GridCellViews rows(FieldHelper::RowCount);
    for (int row = 0; row < FieldHelper::RowCount; ++row) {
        for (int column = 0; column < FieldHelper::ColumnCount; ++column)
            rows[row].push_back(BuildCell(container, column, row));
    }
    return rows;
}

}  // namespace

Handle<FieldGridsView> BuildFieldGrids(Node& root) {
    // A template's root begins by filling its parent.
    if (root.AnchorMin() != root.AnchorMax()) root.Place({});
    // Anchors that differ make the root stretch with its parent, so they are replaced above before
    // a fixed size is set.
    root.SetSize(Vec2(FieldGridsView::CardSize));
    theme::Card(root, Placement::Fill(), {.radius = 28});
    const auto cells =
        root.AddChild("Cells", {.size = Vec2(FieldHelper::ColumnCount, FieldHelper::RowCount) * CellSize});

    // Where the colours come one by one, the player has no use for their numbers.
    const GridCellColorConfig dots{
        .selectedTextColor = Color::Clear, .unselectedTextColor = Color::Clear, .dotColor = theme::colors::Teal};
    // Used for play colour by colour without progression. Only the unselected numbers are hidden;
    // the selected ones keep their default colour.
    const GridCellColorConfig selectedNumbersOnly{.unselectedTextColor = Color::Clear};

    // The field's configuration and the two colour sets not named here keep their defaults. The
    // cells are built before the dividers' node is added, so that node comes after them in the
    // container.
    return root.Add<FieldGridsView>(
        FieldGridsView::Parts{.cellsContainer = cells,
                              .canvasGroup = root.Add<CanvasGroup>(),
                              .raws = BuildCells(*cells),
                              .dividersView = BuildDividers(*cells->AddChild("Dividers"), CellSize),
                              .transparentGridColorConfig = selectedNumbersOnly,
                              .progressionEmptyGridColorConfig = dots});
}

}  // namespace quillon
