/*
 * Reads the pointer once a frame and turns presses, movement and releases into events about one
 * held piece. Initialize has to come first, because the loop takes its scene from the table. While
 * the loop runs, window events from the navigation fill a list of open popups, and that list
 * decides whether pieces can be taken. The held piece and the last pointer position carry a drag
 * from frame to frame.
 */
#include "game/Gameplay/src/Feature/Input/InputDispatcher.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/pointer/Raycast.h"
#include "game/Gameplay/src/Infrastructure/Board/IPolyHolder.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"

namespace quillon {
namespace {

/// Lower comes first: the cells that were hit on their image, topmost piece first, then the others by distance.
std::pair<bool, float> PickOrder(const IPolyominoCell& cell, Vec2 pointer) {
    const float away = distance(cell.WorldPosition(), pointer);
    // The test is a circle of half the cell's width, so a press in a square cell's corner counts
    // as missed. For a cell 80 wide, a pointer 30 away gives {false, -5} at sibling index 5, which
    // beats both {false, -2} and {true, 45}.
    const bool missed = away >= cell.Size().x / 2;
    return {missed, missed ? away : static_cast<float>(-cell.ParentHolder()->SiblingIndex())};
}

Handle<IPolyHolder> PieceAt(Scene& scene, Vec2 pointer) {
    PolyCells cells;
    for (const RaycastHit& hit : Raycast(scene, pointer)) {
        // Returning here drops the cells collected so far, so a blocker counts wherever it comes
        // among the hits.
        if (hit.layer == InputDispatcher::TutorialBlockerLayerName) return nullptr;
        const auto parent = hit.node->Parent();
        const auto cell = parent ? parent->Get<IPolyominoCell>() : nullptr;
        // The cells of a piece's clone belong to no piece.
        if (cell && cell->ParentHolder()) cells.push_back(cell);
    }
    // std::ranges::min needs at least one element. On a tie it keeps the first cell.
    if (cells.empty()) return nullptr;
    return std::ranges::min(cells, {}, [&](const auto& cell) { return PickOrder(*cell, pointer); })->ParentHolder();
}

}  // namespace

void InputDispatcher::Initialize(Node& tableRect) {
    table_ = tableRect;
    ResetMouseDelta();
    holdPoly_ = nullptr;
    gameStateModel_->isMovingPoly = false;
    popups_.clear();
    IsPolyTakeBlocked.SetValue(false);

    // Clearing first keeps a second Initialize from handling every window event twice.
    subscriptions_.Clear();
    subscriptions_ += navigation_->OnOpenWindowHandler.Subscribe(this, &InputDispatcher::OnWindowOpened);
    subscriptions_ += navigation_->OnCloseWindowHandler.Subscribe(this, &InputDispatcher::OnWindowClosed);
}

Task<> InputDispatcher::StartWorkingLoop(CancellationToken token) {
    Scene& scene = table_->GetScene();
    while (!token.IsCancelled()) {
        // A listener that fails must not leave the board deaf.
        log::Guard([&] { ReadPointer(scene); });
        co_await NextFrame();
    }
}

bool InputDispatcher::IsInputUnderTable(const Node& polyRect) const {
    return table_->WorldRect().Contains(polyRect.WorldRect());
}

void InputDispatcher::ReadPointer(Scene& scene) {
    const ButtonState pointer = scene.GetInput().Pointer();
    if (!pointer.held && !pointer.up) return;

    const Vec2 position = scene.GetInput().PointerPosition();
    // The first frame of a press has no earlier position, so its delta is zero. From (100, 50) to
    // (108, 47) it is (8, -3).
    const Vec2 deltaMove = position - lastMousePosition_.value_or(position);
    if (pointer.held) {
        OnTapped.Raise();
        lastMousePosition_ = position;
    }
    if (IsPolyTakeBlocked.Value()) return;

    if (pointer.down) HandleClick(scene);
    // A mouse may move and let go within one frame.
    if (holdPoly_ && (pointer.held || deltaMove != Vec2())) OnDrag.Raise(holdPoly_, deltaMove);
    // Release comes last, so listeners get the final movement before the end of the drag.
    if (pointer.up) HandleRelease();
}

void InputDispatcher::HandleClick(Scene& scene) {
    // A release during a block never reaches HandleRelease, so a piece may still be held; the new
    // press carries on with it.
    if (holdPoly_) return;
    const auto piece = PieceAt(scene, scene.GetInput().PointerPosition());
    if (!piece || !OnTryToDrag.AskUntilYes(piece)) return;
    holdPoly_ = piece;
    OnPolyTaken.Raise();
}

void InputDispatcher::HandleRelease() {
    ResetMouseDelta();
    // The piece is let go before the event, so it does not stay held if a listener fails.
    if (const auto piece = std::exchange(holdPoly_, nullptr)) OnDragEnded.Raise(piece);
}

bool InputDispatcher::IsPlaying() const {
    return gameStateModel_->State.Value() == GameState::Playing;
}

void InputDispatcher::OnWindowOpened(const Route& route) {
    // A scene that opens during play is the board's own, which is announced only once its level has begun.
    if (!IsPlaying() || route.EntityType == NavigationEntityType::Scene) return;
    popups_.push_back(route);
    IsPolyTakeBlocked.SetValue(true);
}

void InputDispatcher::OnWindowClosed(const Route& route) {
    // Closed routes are removed even outside play, so none lingers in the list. With two popups
    // open, closing one leaves the other and the block stays.
    std::erase(popups_, route);
    if (!IsPlaying()) return;
    ResetMouseDelta();
    IsPolyTakeBlocked.SetValue(!popups_.empty());
}

}  // namespace quillon
