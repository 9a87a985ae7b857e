/*
 * Runs the drag of a piece from press to release. `TryStartDrag` decides whether it may be taken,
 * `BeginDrag` marks it as held, `OnDrag` trails the pointer and marks the cells beneath, and
 * `OnCellEndDrag` settles the piece or sends it back. Each connected piece hears the same input
 * events, so the handlers first compare the holder with themselves. The lerp speed and the model's
 * `cachedDelta` and `targetPosition` carry the drag from one event to the next.
 */
#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/tasks/FrameLoop.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/Gameplay/src/Feature/Pieces/PolyominoHolderView.h"
#include "game/Gameplay/src/Infrastructure/Board/IInputDispatcher.h"
#include "game/Gameplay/src/Infrastructure/Hints/HintModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameTableModel.h"
#include "game/Gameplay/src/Infrastructure/Model/PolyPlaceFinder.h"

namespace quillon {
namespace {

/// A piece that has moved less is not searched a place for again.
constexpr float LeastSearchMove = 0.2F;
// Closer than this, the piece counts as having reached its taken scale.
constexpr float ScaleTolerance = 1e-5F;
/// The share of the screen's height, above the tray, over which a piece's upward boost grows.
constexpr float BoostZone = 0.2F;
constexpr float ScreenPadding = 5;
constexpr float SkipVolume = 0.7F;

/// While a piece flies onto the field its cells count as free, and while one flies off it counts as placed.
bool MisleadsTheBoard(const PolyLocation& piece) {
    const PolyMotion motion = piece.poly->Model().motion;
    return motion == PolyMotion::ToGrid ||
           (motion == PolyMotion::ToTable && piece.gamePosition == PolyominoGamePosition::Grid);
}

}  // namespace

void PolyominoHolderView::ConnectToInput() {
    IInputDispatcher& input = *Services().inputDispatcher;
    input_ += input.OnTryToDrag.Subscribe(this, &PolyominoHolderView::TryStartDrag);
    input_ += input.OnDragEnded.Subscribe(this, &PolyominoHolderView::OnCellEndDrag);
    input_ += input.OnDrag.Subscribe(this, &PolyominoHolderView::OnDrag);
}

bool PolyominoHolderView::TryStartDrag(const Handle<IPolyHolder>& actionHolder) {
    if (actionHolder.Get() != this || !model_.isDragEnabled) return false;
    if (!model_.IsCurrentGameColor() || !model_.AllowedToDrag()) return false;

    const GameTableModel& table = *Services().gameTableModel;
    if (table.IsAllPoliesPlaced(model_.colorIndex) || table.AnyPoly(MisleadsTheBoard)) return false;
    // A piece lying on a hinted place stays locked there. `IsSnapped` is tested first because a
    // piece off the field may have no nearest cell to ask.
    if (IsSnapped() && Services().hintModel->IsHeaderGridCellHinted(cells_.front()->NearestGridCell()->HeaderCell())) {
        return false;
    }
    BeginDrag();
    return true;
}

void PolyominoHolderView::BeginDrag() {
    // Noted first, while the cells still lie where they were; uniting them in the holder takes
    // them off the field.
    previousGridPosition_ = HeaderCellGridPosition();
    PlaySound(AudioParams::PolyTake);
    SetMotion(PolyMotion::Held);
    UniteCellsInHolder();
    currentLerpSpeed_ = 0;
    // Forgets where the last drag searched, so a piece picked up again at the same spot is
    // searched a place for anew.
    model_.targetPosition = {};
    OnDragStarted.Raise(*this);

    const PolySettings& settings = parts_.polySettings;
    model_.SetupForDrag(GetNode(), settings.takenScale, settings.takenOffset, cells_.front()->TableOutlineSize());
}

/// A piece that was ordered to move has left the player's hand, though the press goes on.
bool PolyominoHolderView::IsHeld(const Handle<IPolyHolder>& holder) {
    return holder.Get() == this && model_.motion == PolyMotion::Held;
}

void PolyominoHolderView::OnDrag(const Handle<IPolyHolder>& holder, Vec2 deltaMove) {
    if (!IsHeld(holder)) return;
    const PolySettings& settings = parts_.polySettings;
    // Closes a fixed share of the gap at each event, so the piece starts softly. With a step of
    // 0.5 and a maximum of 20, the speed goes 10, 15, 17.5.
    currentLerpSpeed_ += (settings.maxLerpSpeed - currentLerpSpeed_) * std::clamp(settings.lerpStep, 0.0F, 1.0F);
    // A speed of 10 over 0.02 s covers 0.2 of the remaining way. The upper bound keeps a long
    // frame from overshooting the target.
    const float follow = std::clamp(DeltaTime() * currentLerpSpeed_, 0.0F, 1.0F);

    Node& rect = GetNode();
    // Only a piece without a last place on the field gets the upward boost.
    const bool fromTray = !GridCellsOf(cells_, &IPolyominoCell::LastCell);
    SetPosition(CalculateMovePosition(deltaMove, fromTray, follow));
    rect.SetScale(glm::mix(rect.Scale(), settings.takenScale, follow));

    // No place is searched while the piece is still changing size, as its cells are not yet where
    // they will end up.
    if (distance(rect.Scale(), settings.takenScale) >= ScaleTolerance) return;
    if (distance(Position(), model_.targetPosition) <= LeastSearchMove) return;
    model_.targetPosition = Position();
    ClearAllShadow();
    FindNearestGrids();
}

Vec2 PolyominoHolderView::CalculateMovePosition(Vec2 deltaMove, bool useAcceleration, float follow) {
    // The whole pointer travel is summed, so the target stays exact though the piece itself lags
    // behind.
    model_.cachedDelta += deltaMove;
    Vec2 target = model_.startMovePosition + model_.cachedDelta;
    if (useAcceleration) {
        // Say the screen is 1000 high, the tray's edge 0.3, the pointer has risen 200 and the
        // multiplier is 5. At height 400 the boost is 0.1 * 200 * 5 = 100; at 700 the share is
        // capped at 0.2, which gives 200. Below the edge it is 0.
        const float aboveTray = Position().y / GetScene().ScreenSize().y - Services().gameTableModel->viewportUpperEdge;
        target.y +=
            std::clamp(aboveTray, 0.0F, BoostZone) * model_.cachedDelta.y * parts_.polySettings.gridMoveMultiplier;
    }
    return ClampPolyPositionInScreen(glm::mix(Position(), target, follow));
}

Vec2 PolyominoHolderView::ClampPolyPositionInScreen(Vec2 position) const {
    // Without an answer about the layer, the screen's size stands in.
    const LayerRectInfo layer = GetLayerRectInfo.Ask().value_or(LayerRectInfo::Default(GetScene().ScreenSize()));
    const Vec2 size = cells_.front()->TableOutlineSize() / 2.0F + GetNode().Size();
    // With scales of 1, a piece 200 wide and an outline of 116, the margin is (58 + 200 + 5) / 2 =
    // 131.5, so on a layer of 1000 the x stays within 131.5 and 868.5.
    const Vec2 margin = (layer.scale * size * GetNode().Scale() + ScreenPadding) / 2.0F;
    // The lower bound is applied last, so it wins if the piece is too big for the layer.
    return glm::max(margin, glm::min(position, layer.scale * layer.size - margin));
}

void PolyominoHolderView::ClearAllShadow() const {
    // The marked cells are not remembered, so the whole board is cleared.
    for (const GridCells& row : Services().gameTableModel->GetGridCells()) {
        for (const auto& cell : row) cell->SetStateOverDrag(false);
    }
}

void PolyominoHolderView::FindNearestGrids() const {
    PolyPlaceFinder::TryToSnapNearCell(Services().gameTableModel->GetGridCells(), cells_, false);
    const auto place = GridCellsOf(cells_, &IPolyominoCell::NearestGridCell);
    if (place) {
        for (const auto& cell : *place) cell->SetStateOverDrag(true);
    }
    // Having no place at all is coloured like a valid one; only a blocked place looks different.
    ChangeCellsOutlineColor(!place || CanBePlacedInGrid(*place));
}

void PolyominoHolderView::OnCellEndDrag(const Handle<IPolyHolder>& actionHolder) {
    if (!IsHeld(actionHolder)) return;
    // Relies on the last search made during the drag; none is made on release.
    const auto place = GridCellsOf(cells_, &IPolyominoCell::NearestGridCell);
    CheckAndSnap(place && CanBePlacedInGrid(*place), Services().inputDispatcher->IsInputUnderTable(GetNode()));
}

void PolyominoHolderView::CheckAndSnap(bool correctGridPosition, bool isMouseUnderTable) {
    if (correctGridPosition) return Snap();

    const Seconds time = parts_.polySettings.snapAnimationTime;
    // Dropped over the tray, the piece may stay where it was let go, and that spot becomes its new
    // starting point.
    if (isMouseUnderTable && !Services().gameStateModel->returnPolyToTakenTablePlace) {
        model_.dragStartPoint = GetNode().AnchoredPosition();
        MoveToAsync(MoveType::ToTable, model_.dragStartPoint, true, time, true);
        return;
    }

    PlaySound(AudioParams::PolyWrong, SkipVolume);
    const auto oldPlace = GridCellsOf(cells_, &IPolyominoCell::LastCell);
    // A piece from the field goes to its slot if it was let go over the tray, or if its old place
    // can no longer take it. Otherwise it flies back to that place, and a piece from the tray
    // returns to its starting point.
    if (oldPlace && (isMouseUnderTable || !CanBePlacedInGrid(*oldPlace))) return SendToSlot();
    MoveToAsync(oldPlace ? MoveType::BackToGrid : MoveType::ToTable, model_.dragStartPoint, true, time, false);
}

}  // namespace quillon
