/*
 * Plays the curtain's two animations as tasks. DropAsync has to come first, as it enables the
 * animator that LiftAsync triggers and then disables.
 */
#include "game/GameCommon/src/Feature/Loading/LevelLoadingPopupView.h"

#include "engine/motion/Animator.h"
#include "engine/tasks/Waits.h"

namespace quillon {

Task<> LevelLoadingPopupView::DropAsync() {
    parts_.animator->SetEnabled(true);
    co_await Delay(DropTime);
    // Lets the frame with the closed curtain finish before the caller changes the screen.
    co_await EndOfFrame();
}

Task<> LevelLoadingPopupView::LiftAsync() {
    parts_.animator->SetTrigger(CloseProperty);
    co_await parts_.animator->WaitForEnd(CloseProperty);
    parts_.animator->SetEnabled(false);
}

}  // namespace quillon
