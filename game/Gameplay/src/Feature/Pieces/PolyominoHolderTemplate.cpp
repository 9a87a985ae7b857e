/*
 * Puts together the nodes and components of a piece and of the cell it is made of.
 * BuildPolyominoHolder makes an empty holder and hands it BuildCell as a template, from which
 * BuildHolder later makes one cell for each index of the shape. The scale that turns tray cells
 * into field cells is also fixed here.
 */
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Shape.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/Gameplay/src/Feature/Field/FieldGridsView.h"
#include "game/Gameplay/src/Feature/Outlines/Outline.h"
#include "game/Gameplay/src/Feature/Pieces/PolyominoHolderView.h"
#include "game/Gameplay/src/Feature/Pieces/TileRelief.h"
#include "game/Theme/Look.h"

namespace quillon {
namespace {

/// Just above the layer that the puzzle screen lies on.
constexpr int MovingSortOrder = 510;
constexpr float Overhang = PolyominoCellView::TableOutlineOverhang;

// The table outline hangs under the square, and the grid outline under the relief, so the relief's
// canvas group fades only the latter.
Handle<PolyominoCellView> BuildCell(Node& root) {
    root.Place({.size = Vec2(TableCellSize)});

    const auto shadow =
        root.AddChild("Shadow", {.size = Vec2(TableCellSize + 2 * Overhang), .offset = {0, -4}})
            ->Add<Shape>(Shape::Options{
                .color = theme::colors::Ink.WithAlpha(0.3F), .radius = 16, .softness = 6, .raycastTarget = false});
    const auto square = root.AddChild("Square")->Add<Image>();

    // The negative inset makes the relief larger than the cell: 44 + 2 * 14 = 72 units. The grid
    // outline is inset by the same amount, which brings it back to 44.
    const auto relief = root.AddChild("Relief", Placement::Fill(Insets::All(-TileRelief::Reach)));
    const auto gridOutline = AddOutline<CellOutline>(*relief, "GridOutline", {.thickness = 4, .radius = 0});
    gridOutline->GetNode().Place(Placement::Fill(Insets::All(TileRelief::Reach)));

    const OutlineStyle rim{.thickness = Overhang, .radius = 2 * Overhang, .overhang = Overhang};
    return root.Add<PolyominoCellView>(
        PolyominoCellView::Parts{.gridObjectsGroup = relief->Add<CanvasGroup>(),
                                 .gridOutline = gridOutline,
                                 .tableOutline = AddOutline<CellOutline>(square->GetNode(), "TableOutline", rim),
                                 .strokeImage = relief->Add<TileRelief>(),
                                 .shadowImage = shadow,
                                 .parentBG = square});
}

}  // namespace

Handle<PolyominoHolderView> BuildPolyominoHolder(Node& root) {
    root.Place({});
    // Keeps a parent's layout from moving the piece, whose position is set by code.
    root.Add<LayoutElement>(LayoutElement::Options{.ignored = true});
    return root.Add<PolyominoHolderView>(
        PolyominoHolderView::Parts{.cellPrefab = Template("TableCell", BuildCell),
                                   .polySettings = {.takenScale = Vec2(FieldGridsView::CellSize / TableCellSize)},
                                   .canvas = root.Add<Canvas>(Canvas::Options{.sortingOrder = MovingSortOrder}),
                                   .canvasGroup = root.Add<CanvasGroup>(),
                                   .graphicRaycaster = root.Add<GraphicRaycaster>()});
}

}  // namespace quillon
