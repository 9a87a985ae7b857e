/*
 * Ties the hints to the tray's pieces: it registers the hint outlines, puts right what lies wrong
 * when a hint is shown, and decides what a colour reset takes back. When an outline is enabled,
 * the wrongly lying pieces are gathered first, a single hint may then carry some of them to their
 * headers, and the rest return to the tray. A reset under single hints spares the pieces on hinted
 * headers.
 */
#include <algorithm>

#include "game/Gameplay/src/Feature/Screen/BaseGameplayView.h"
#include "game/Gameplay/src/Feature/Tray/TablePresenter.h"
#include "game/Gameplay/src/Infrastructure/Hints/HintModel.h"
#include "game/Gameplay/src/Infrastructure/Hints/IHintOutlineHolderView.h"

namespace quillon {
namespace {

// A piece that is not snapped, or whose cells give no place on the grid, does not count as wrong.
bool LiesWrong(const IPolyHolder& poly) {
    const auto place = GridCellsOf(poly.Cells(), &IPolyominoCell::NearestGridCell);
    return poly.IsSnapped() && place && !poly.CanBePlacedInGrid(*place);
}

}  // namespace

void TablePresenter::MoveFamilyOutlines() const {
    for (const auto& [colorIndex, pieces] : gameTableModel_->Polyominoes()) {
        // A colour with two headers gets two outline families under the same colorIndex.
        for (const GridHeaderFamily& family : gameTableModel_->GetHeadersByColor(colorIndex)) {
            HeaderGridCellOutlines place{.headerGridCell = family.header};
            for (const auto& cell : family.familyCells) place.familyOutlines.push_back(cell->HintOutline());
            view_->GetHintOutlineHolderView()->InsertOutlineFamily(colorIndex, std::move(place));
        }
    }
}

void TablePresenter::OnOutlineEnabled(int enabledColorIndex, const GridCells& hintedHeaderGridCells) const {
    Polies wrongPolies = LargestFirst(PoliesOf(enabledColorIndex, PolyominoGamePosition::Grid));
    std::erase_if(wrongPolies, [](const auto& poly) { return !LiesWrong(*poly); });
    // MovePoliesByHint takes wrongPolies by reference and removes the pieces it sends to the grid.
    // Without that, the lines below would send them straight back to the tray.
    if (hintModel_->IsSingleHintFeatureEnabled())
        MovePoliesByHint(enabledColorIndex, hintedHeaderGridCells, wrongPolies);

    // The index comes from all pieces of the colour, not from the wrong ones alone, so a piece's
    // place does not depend on how many others return with it.
    const Polies sorted = LargestFirst(PoliesOf(enabledColorIndex));
    if (sorted.empty()) return;
    gameTableModel_->UpdatePolyPositions(enabledColorIndex, wrongPolies, PolyominoGamePosition::Table);
    for (const auto& poly : wrongPolies) poly->PlaceInTable(IndexIn(sorted, poly), true, true);
}

void TablePresenter::MovePoliesByHint(int colorIndex, const GridCells& headers, Polies& wrongPolies) const {
    for (const auto& header : headers) {
        if (IsCorrectPolyIsInsertedIntoTheHintArea(header)) continue;

        // The order is the preference, as the first match wins: wrong pieces, then those in the
        // tray, then those on the grid away from hinted headers. If a wrong piece and one in the
        // tray both have the header's shape, the wrong one goes. A wrong piece may be listed
        // twice, which changes nothing.
        Polies candidates = wrongPolies;
        for (const auto& poly : PoliesOf(colorIndex, PolyominoGamePosition::Table)) candidates.push_back(poly);
        for (const auto& poly : PoliesOf(colorIndex, PolyominoGamePosition::Grid)) {
            if (!IsOnHintedHeader(poly)) candidates.push_back(poly);
        }
        // A piece already on its way to the grid is passed over, so that it is not called away to
        // a second header of the same shape.
        const auto found = std::ranges::find_if(candidates, [&](const auto& poly) {
            return poly->Model().shapeName == header->ShapeName() && poly->Model().motion != PolyMotion::ToGrid;
        });
        if (found == candidates.end()) continue;

        // The iterator points into the candidates copy and stays valid here. For a piece that came
        // from the tray, nothing is erased.
        std::erase(wrongPolies, *found);
        (*found)->UniteCellsInHolder();
        (*found)->MoveToGrid(header);
    }
}

bool TablePresenter::IsCorrectPolyIsInsertedIntoTheHintArea(const Handle<IGridCell>& header) const {
    return header->IsFilled() &&
           gameTableModel_->AnyPoly([&](const PolyLocation& piece) { return piece.LiesCorrectlyOn(header); });
}

bool TablePresenter::IsOnHintedHeader(const Handle<IPolyHolder>& poly) const {
    // A piece still flying to the grid counts as being there, so a reset does not pull back one
    // that a hint has just sent.
    const bool onField = poly->IsSnapped() || poly->Model().motion == PolyMotion::ToGrid;
    return onField && hintModel_->IsHeaderGridCellHinted(poly->HeaderPolyCell()->NearestGridCell());
}

void TablePresenter::OnColorReset(int colorIndex) {
    if (hintModel_->IsSingleHintFeatureEnabled()) {
        MoveToTableOnlyNotHintedPolies(colorIndex);
    } else {
        gameTableModel_->SetPositionForAllPolies(colorIndex, PolyominoGamePosition::Table);
    }
    ShowColor(colorIndex, true, true);
}

void TablePresenter::MoveToTableOnlyNotHintedPolies(int colorIndex) const {
    Polies polies = PoliesOf(colorIndex);
    if (polies.empty()) return;
    std::erase_if(polies, [&](const auto& poly) { return IsOnHintedHeader(poly); });
    gameTableModel_->UpdatePolyPositions(colorIndex, polies, PolyominoGamePosition::Table);
}

}  // namespace quillon
