/*
 * Closing raises one event, waits out the animation and then raises the other.
 */
#include "game/GameCommon/src/Infrastructure/Views/AnimatedPopupView.h"

#include <cmath>

#include "engine/motion/Animator.h"
#include "engine/tasks/Waits.h"

namespace quillon {

Task<> AnimatedPopupView::CloseAsync() {
    CallOnCloseAnimationStarted();
    co_await AnimateCloseAsync();
    CallOnClose();
}

Task<> AnimatedPopupView::AnimateCloseAsync() {
    popUpAnimator_->SetTrigger("Close");
    const Seconds length = popUpAnimator_->StateLength() / popUpAnimator_->GetFloat("Speed");
    // Cut to whole milliseconds: a length of 0.5 s at speed 1.5 waits 333 ms.
    co_await Delay(std::trunc(length / 1ms) * 1ms);
}

}  // namespace quillon
