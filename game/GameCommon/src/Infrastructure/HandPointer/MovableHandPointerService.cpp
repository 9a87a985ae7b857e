/*
 * Plays one cycle of the drag: the hand appears at the piece, waits, travels to the destination
 * with a copy of the piece, and hides while the copy settles and fades. The copy is made on first
 * need and reused by later cycles, until stopping, disposal or destruction removes it.
 */
#include "game/GameCommon/src/Infrastructure/HandPointer/MovableHandPointerService.h"

#include "engine/motion/Sequence.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/graphics/CanvasGroup.h"

namespace quillon {

MovableHandPointerService::MovableHandPointerService(MovableHandPrefab handPrefab,
                                                     Handle<IRaycastableCanvasHolder> selectedObject, Node& destination,
                                                     int sortOrder)
    : BaseHandPointerService(std::move(handPrefab), sortOrder),
      selectedObject_(std::move(selectedObject)),
      destination_(destination) {}

void MovableHandPointerService::StopAnimation() {
    DestroyCopy();
    BaseHandPointerService::StopAnimation();
}

void MovableHandPointerService::Dispose() {
    DestroyCopy();
    BaseHandPointerService::Dispose();
}

Task<> MovableHandPointerService::AnimateAsync(CancellationToken token) {
    if (!HasWay()) co_return StopAnimation();
    ShowHandAt(selectedObject_->Transform().WorldPosition());
    co_await WaitStartDelay(token);

    // The piece or its destination may have been destroyed during the wait, so both are checked
    // again before use.
    if (!HasWay()) co_return StopAnimation();
    PrepareCopy();
    co_await PlayAsync(Travel(), token);
    // The hand can vanish during the travel, hence the check.
    if (currentHand_) currentHand_->SetHide(true);
    co_await PlayAsync(Insert(), token);
}

void MovableHandPointerService::PrepareCopy() {
    const Node& piece = selectedObject_->Transform();
    // The clone gets its own sorting so it can be drawn above its neighbours, and its raycaster is
    // off so it does not catch presses meant for the piece.
    if (!movedObject_) {
        movedObject_ = piece.Clone(*piece.Parent())->Get<IRaycastableCanvasHolder>();
        movedObject_->GetCanvas().SetOverrideSorting(true);
        movedObject_->GetGraphicRaycaster().SetEnabled(false);
    }
    // A finished cycle leaves the copy at the destination, at the inserted scale and with alpha 0,
    // so all three are reset each time.
    movedObject_->Transform().SetWorldPosition(piece.WorldPosition());
    movedObject_->Transform().SetScale(1);
    movedObject_->GetCanvasGroup().SetAlpha(config_.polyAlpha);
}

Tween MovableHandPointerService::Travel() const {
    if (!currentHand_ || !movedObject_) return {};
    const Seconds duration(config_.moveDurationInSeconds);
    const Vec2 place = destination_->WorldPosition();
    // The hand and the copy share one target, duration and ease, which keeps them together on the
    // way.
    return Sequence()
        .Append(tween::Move(currentHand_->Transform(), place, duration))
        .Join(tween::Scale(movedObject_->Transform(), config_.upToMoveScale, duration))
        .Join(tween::Move(movedObject_->Transform(), place, duration))
        .SetEase(config_.ease);
}

Tween MovableHandPointerService::Insert() const {
    if (!currentHand_ || !movedObject_) return {};
    const Seconds duration(config_.polyInsertDurationInSeconds);
    return Sequence()
        .Append(tween::Scale(movedObject_->Transform(), config_.insertedScale, duration))
        .Join(tween::Fade(movedObject_->GetCanvasGroup(), 0, duration));
}

// Cancellation is checked after the tween ends, so a cancelled travel throws here and the cycle
// does not go on to the insertion.
Task<> MovableHandPointerService::PlayAsync(Tween sequence, CancellationToken token) {
    sequence_ = sequence;
    co_await sequence;
    token.ThrowIfCancelled();
}

// The handle is cleared before the node is destroyed, so repeated calls, such as Dispose and then
// the destructor, do nothing more.
void MovableHandPointerService::DestroyCopy() {
    if (const auto copy = std::exchange(movedObject_, nullptr)) copy->Transform().Destroy();
}

}  // namespace quillon
