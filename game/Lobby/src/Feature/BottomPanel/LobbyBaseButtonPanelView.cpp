/*
 * Turns taps on two tabs into events and moves the animator to the chosen side. A tap and a direct
 * call to LeftPanelClicked or RightPanelClicked take the same path: raise the event, clear the
 * other side's trigger, then switch. SetLibraryPanelState does the last step alone, without an
 * event.
 */
#include "game/Lobby/src/Feature/BottomPanel/LobbyBaseButtonPanelView.h"

#include "engine/motion/Animator.h"
#include "engine/ui/graphics/Canvas.h"

namespace quillon {

void LobbyBaseButtonPanelView::OnEnable() {
    clicks_ += parts_.leftBtn->OnClicked.Subscribe(this, &LobbyBaseButtonPanelView::LeftPanelClicked);
    clicks_ += parts_.rightBtn->OnClicked.Subscribe(this, &LobbyBaseButtonPanelView::RightPanelClicked);
}

// Clearing here pairs with OnEnable; otherwise a panel enabled again would answer each tap twice.
void LobbyBaseButtonPanelView::OnDisable() {
    clicks_.Clear();
    OnClosed.Raise();
}

void LobbyBaseButtonPanelView::LeftPanelClicked(bool isCompleteImmediate) const {
    OnLeftButtonClicked.Raise();
    // A trigger still waiting from an earlier tap on the other tab could otherwise pull the panel
    // back.
    parts_.buttonsAnimator->ResetTrigger(RightTrigger);
    SetLibraryPanelState(true, isCompleteImmediate);
}

void LobbyBaseButtonPanelView::RightPanelClicked(bool isCompleteImmediate) const {
    OnRightButtonClicked.Raise();
    parts_.buttonsAnimator->ResetTrigger(LeftTrigger);
    SetLibraryPanelState(false, isCompleteImmediate);
}

void LobbyBaseButtonPanelView::SetLibraryPanelState(bool isOn, bool isCompleteImmediate) const {
    if (!isCompleteImmediate) {
        parts_.buttonsAnimator->SetTrigger(isOn ? LeftTrigger : RightTrigger);
    } else if (const std::string_view state = isOn ? LeftAnimName() : RightAnimName(); !state.empty()) {
        // Names the state directly and sets no trigger, so the panel is there at once.
        parts_.buttonsAnimator->Play(state);
    }
}

void LobbyBaseButtonPanelView::SetRaycastTarget(bool isTarget) const {
    parts_.graphicRaycaster->SetEnabled(isTarget);
}

void LobbyBaseButtonPanelView::SetLocalization(std::string library, std::string gallery) const {
    parts_.leftBtn->SetLocalization(std::move(library));
    parts_.rightBtn->SetLocalization(std::move(gallery));
}

}  // namespace quillon
