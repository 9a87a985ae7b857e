#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace quillon {

/// Something that the player presses. It has no look of its own, and is hit through the raycast targets on and below
/// its node. One that is not interactable still swallows the press.
class Control : public Component, public IPressHandler {
public:
    /// `IsPressed` or `IsInteractable` has changed.
    Event<> OnStateChanged;

    bool IsPressed() const { return pressed_; }
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);

    /// Running and interactable, and in no group that forbids it.
    bool TakesInput() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) final;

protected:
    explicit Control(bool interactable) : interactable_(interactable) {}

    /// Pressed and released, and taking input all the while.
    virtual void OnTapped() {}
    void OnDisable() override;

private:
    void SetPressed(bool pressed);

    bool interactable_;
    bool pressed_ = false;
    bool armed_ = false;
};

}  // namespace quillon
