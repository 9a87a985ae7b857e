#pragma once

#include "engine/scene/Node.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupView.h"

namespace quillon {

/// Shows nothing, and catches every press in the window.
class InteractablePopupView final : public Component, public IPopupView<> {
public:
    static constexpr auto Key = "Popups/InteractablePopup";
};

Handle<InteractablePopupView> BuildInteractablePopup(Node& root);

}  // namespace quillon
