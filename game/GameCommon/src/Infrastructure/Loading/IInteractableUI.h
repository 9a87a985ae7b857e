#pragma once

#include "engine/tasks/Task.h"

namespace quillon {

/// The input blocker. Mind the sense: it is the blocker that is interactable, so true keeps presses from the game.
class IInteractableUI {
public:
    virtual ~IInteractableUI() = default;

    virtual bool IsInteractable() const = 0;
    /// Ends when the blocker is up, or at once. Requests are not counted: one release ends any number of them.
    virtual Task<> SetInteractable(bool interactable) = 0;
};

}  // namespace quillon
