/*
 * Carries a piece between the tray and the field when it is not in the player's hand, and settles
 * it where it comes to rest. MoveToGrid and SendToSlot choose the goal, MoveToAsync flies there,
 * and Snap or ArriveInTable ends the flight. Flights and arrivals go through SetMotion, which
 * keeps the drag flag, the canvas sorting and the shared isMovingPoly flag in step. Both arrivals
 * update the model through RecordArrival before they raise their event.
 */
#include <algorithm>

#include "engine/ui/graphics/Canvas.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/Gameplay/src/Feature/Pieces/PolyominoHolderView.h"
#include "game/Gameplay/src/Infrastructure/Board/IGridDividerService.h"
#include "game/Gameplay/src/Infrastructure/Board/IOutline.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameTableModel.h"
#include "game/Gameplay/src/Infrastructure/Model/PolyPlaceFinder.h"
#include "game/Helpers/src/Infrastructure/TagLogger.h"

namespace quillon {
namespace {

/// A piece that is as near to its slot is put there at once.
constexpr float LeastFlight = 0.2F;

}  // namespace

bool PolyominoHolderView::CanBePlacedInGrid(const GridCells& nearestGrids) const {
    // With no hint showing, only a divider can forbid the place. An empty list also ends here, so
    // front() below has a cell to return.
    if (std::ranges::none_of(nearestGrids, [](const auto& cell) { return cell->HintOutline()->IsVisible(); })) {
        return !Services().gridDividerService->HasAnyDividerBetweenGridCells(nearestGrids, model_.colorIndex);
    }
    // The cells come in the piece's order, header first.
    return nearestGrids.front()->IsHeader() && std::ranges::all_of(nearestGrids, [&](const auto& cell) {
               return cell->HeaderCell() && cell->HeaderCell()->ShapeName() == model_.shapeName;
           });
}

void PolyominoHolderView::InsertCellsIntoGrid(const GridCells& gridCells) {
    // Cells are paired by index, so gridCells must follow the order of cells_; at() throws if it
    // is shorter.
    for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i]->SetNearestGridCell(gridCells.at(i));
    // A saved board is laid out within one frame, in which the sounds of all its pieces would add up to a bang.
    const bool restoring = Services().gameStateModel->State.Value() == GameState::Initialization;
    Snap(!restoring || Services().gameTableModel->GetPoliesCount(PolyominoGamePosition::Grid) == 0);
}

void PolyominoHolderView::PlaceInTable(int siblingIndex, bool placeInOrigin, bool animated) {
    // Read before the cells are united, because that takes them back from the field.
    const bool wasSnapped = IsSnapped();
    SetSiblingIndex(siblingIndex);
    UniteCellsInHolder();

    if (placeInOrigin) {
        // A piece that found no slot lies in the middle of the tray.
        const auto slot = model_.originTableParentPosition ? model_.originTableParentPosition : GetNode().Parent();
        // A flight clears the nearest cells and sets the scale by itself, and ends in
        // ArriveInTable. The other branch does the same work at once, but raises no arrival event.
        if (animated && distance(Position(), slot->WorldPosition()) > LeastFlight) {
            MoveToAsync(MoveType::ToTable, slot->WorldPosition(), false, parts_.polySettings.resetAnimationTime, false);
        } else {
            SetMotion(PolyMotion::None);
            SetPosition(slot->WorldPosition());
            GetNode().SetScale(1);
            for (const auto& cell : cells_) cell->SetNearestGridCell(nullptr);
            ChangeCellsOutlineColor(true);
        }
    } else if (wasSnapped) {
        // Uniting the cells of a snapped piece left the node at takenScale, and without a flight
        // nothing else here brings it back to 1.
        GetNode().SetScale(1);
    }
    for (const auto& cell : cells_) cell->SetLastCell(nullptr);
    // Set even when a flight has only just begun, so the arrival that follows reports Table as its
    // past position too.
    model_.currentPosition = PolyominoGamePosition::Table;
}

void PolyominoHolderView::MoveToGrid(Handle<IGridCell> chosenHeaderGridCell) {
    const GridRows& field = Services().gameTableModel->GetGridCells();
    PolyPlaceFinder::TryToSnapNearCell(field, cells_, true, std::move(chosenHeaderGridCell));
    // The search leaves its result in the nearest grid cells of the piece's own cells, from which
    // it is read back here.
    const auto place = GridCellsOf(cells_, &IPolyominoCell::NearestGridCell);
    if (!place) return SendToSlot();

    Vec2 centre{};
    for (const auto& cell : *place) centre += cell->Rect().WorldPosition() / static_cast<float>(place->size());
    // The piece's position is the middle of its box, not of its cells.
    for (const auto& cell : cellViews_) {
        // Takes away the mean offset of the cells at field scale. If that mean lies 10 units left
        // of the node and takenScale is 1.5, the target moves 15 to the right. LocalPosition is
        // measured from the parent, so the cells must be in the holder here.
        centre -= cell->GetNode().LocalPosition() * parts_.polySettings.takenScale / static_cast<float>(place->size());
    }
    MoveToAsync(MoveType::ToGrid, centre, false, parts_.polySettings.autoPolyMoveAnimationTime, true);
}

/// Ends whatever the piece was doing.
void PolyominoHolderView::SetMotion(PolyMotion motion) {
    animator_.KillCurrent();
    if (std::exchange(model_.motion, motion) == PolyMotion::Held) ClearAllShadow();
    // A held piece keeps its drag enabled, while one in flight cannot be taken.
    model_.isDragEnabled = motion == PolyMotion::None || motion == PolyMotion::Held;
    parts_.canvas->SetOverrideSorting(motion != PolyMotion::None);
    // Asks all pieces, since another may still be held or in flight when this one comes to rest.
    Services().gameStateModel->isMovingPoly = Services().gameTableModel->AnyPoly(
        [](const PolyLocation& piece) { return piece.poly->Model().motion != PolyMotion::None; });
}

void PolyominoHolderView::Snap(bool playSound) {
    SetMotion(PolyMotion::None);
    for (const auto& cell : cellViews_) cell->SnapToGrid(SelectedColor());
    // A piece of a colour that is not selected can land too, for example when a saved board is
    // laid out, and then it shows no outline.
    if (model_.IsCurrentGameColor()) {
        ChangeCellsOutlineColor(true);
    } else {
        HideOutline(false);
    }
    GetNode().SetScale(1);

    // Comes after the cells are snapped and before the event, so that listeners find the piece at
    // rest and the model up to date.
    const MoveData move = RecordArrival(PolyominoGamePosition::Grid);
    if (playSound) PlaySound(AudioParams::PolyBoardPlace);
    OnSnapToGrid.Raise(*this, move);
    TagLogger::Log(LogTag::Gameplay, "Polyomino snapped");
}

Tween PolyominoHolderView::MoveToAsync(MoveType moveType, Vec2 movePos, bool anchorMove, Seconds animationTime,
                                       bool playSound) {
    const bool toTable = moveType == MoveType::ToTable;
    SetMotion(toTable ? PolyMotion::ToTable : PolyMotion::ToGrid);
    UniteCellsInHolder();
    for (const auto& cell : cells_) {
        // BackToGrid aims the later Snap at the cells the piece was taken from. ToGrid keeps the
        // nearest cells that were already chosen.
        if (moveType == MoveType::BackToGrid) {
            cell->SetNearestGridCell(cell->LastCell());
            continue;
        }
        cell->SetLastCell(nullptr);
        // Or the next release might snap it onto a place that has been filled meanwhile.
        if (toTable) cell->SetNearestGridCell(nullptr);
    }
    OnMoveStarted.Raise(*this);

    const PolySettings& settings = parts_.polySettings;
    // Cells lie in the tray at scale 1 and on the field at takenScale, so the piece reaches its
    // final size as it lands.
    const Vec2 toScale = toTable ? Vec2(1) : settings.takenScale;
    return animator_.AnimateMoveAsync(anchorMove, GetNode(), movePos, animationTime, toScale, settings.moveEase)
        .OnComplete([this, toTable, playSound] { toTable ? ArriveInTable(playSound) : Snap(playSound); });
}

void PolyominoHolderView::SendToSlot() {
    const auto& family = Services().gameTableModel->Polyominoes().at(model_.colorIndex);
    // The piece's index among those of its colour becomes its sibling index in the tray.
    const auto own = std::ranges::find(family, Handle<IPolyHolder>(*this), &PolyLocation::poly);
    PlaceInTable(static_cast<int>(own - family.begin()), true, true);
    // The motion is still None when the slot was too near for a flight. No callback will then
    // report the arrival, so it is done here.
    if (model_.motion == PolyMotion::None) ArriveInTable(false);
}

void PolyominoHolderView::ArriveInTable(bool playSound) {
    SetMotion(PolyMotion::None);
    ChangeCellsOutlineColor(true);
    // The colour may have changed while it was away.
    ShowHide(model_.IsCurrentGameColor());

    const MoveData move = RecordArrival(PolyominoGamePosition::Table);
    if (playSound) PlaySound(AudioParams::PolyTablePlace);
    OnReturnedToTable.Raise(*this, move);
    TagLogger::Log(LogTag::Gameplay, "Polyomino returned to table");
}

MoveData PolyominoHolderView::RecordArrival(PolyominoGamePosition position) {
    // The exchanges hand out the old values and store the new ones in one step. A piece going from
    // column 3, row 2 to the tray yields (3, 2) and then no index, and the old index is cleared so
    // that a later arrival cannot report it again.
    return {.pastPosition = std::exchange(model_.currentPosition, position),
            .newPosition = position,
            .pastGridIndex = std::exchange(previousGridPosition_, std::nullopt),
            .newGridIndex = HeaderCellGridPosition()};
}

}  // namespace quillon
