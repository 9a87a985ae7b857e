/*
 * Runs one cycle of the tapping hand: it is shown at the target plus Offset, held, hidden, and
 * held again while away. A missing target stops the animation instead.
 */
#include "game/GameCommon/src/Infrastructure/HandPointer/StaticHandPointerService.h"

namespace quillon {

// The hold is converted once, here, and cut to whole milliseconds: 1.5 s becomes 1500.
StaticHandPointerService::StaticHandPointerService(StaticHandPrefab handPrefab, Node& objectToPoint, int sortOrder)
    : BaseHandPointerService(std::move(handPrefab), sortOrder),
      objectToPoint_(objectToPoint),
      holdDurationInMilliseconds_(static_cast<int>(config_.fingerHoldDurationInSeconds * 1000)) {}

void StaticHandPointerService::ChangeSortOder(int sortOrder) {
    sortOrder_ = sortOrder;
    if (currentHand_) currentHand_->GetCanvas().SetSortingOrder(sortOrder);
}

Task<> StaticHandPointerService::AnimateAsync(CancellationToken token) {
    if (!objectToPoint_) co_return StopAnimation();
    ShowHandAt(objectToPoint_->WorldPosition() + Offset);
    co_await HoldAsync(token);
    if (currentHand_) currentHand_->SetHide(true);
    co_await HoldAsync(token);
}

// One half of the cycle: with the default tuning, 550 + 1500 = 2050 ms.
Task<> StaticHandPointerService::HoldAsync(CancellationToken token) {
    co_await WaitStartDelay(token);
    co_await Delay(holdDurationInMilliseconds_, token);
}

}  // namespace quillon
