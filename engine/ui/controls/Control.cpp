/*
 * Turns pointer events into taps and a pressed state. A press arms the control if it takes input
 * then, and a click taps it only if it is still armed and still takes input.
 */
#include "engine/ui/controls/Control.h"

#include <utility>

#include "engine/ui/graphics/CanvasGroup.h"

namespace quillon {

void Control::SetInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) == interactable) return;
    // Enabling it again before the release does not arm it, so the interrupted press cannot tap.
    pressed_ = armed_ = false;
    OnStateChanged.Raise();
}

bool Control::TakesInput() const {
    return interactable_ && IsRunning() && CanvasGroup::AllowInteraction(GetNode());
}

void Control::OnPointerDown(const PointerEvent&) {
    armed_ = TakesInput();
    SetPressed(armed_);
}

void Control::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Control::OnPointerClick(const PointerEvent&) {
    if (std::exchange(armed_, false) && TakesInput()) OnTapped();
}

void Control::OnDisable() {
    armed_ = false;
    SetPressed(false);
}

void Control::SetPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) OnStateChanged.Raise();
}

}  // namespace quillon
