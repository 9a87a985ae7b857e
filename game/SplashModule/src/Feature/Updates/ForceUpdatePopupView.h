/*
 * Turns a click on the popup's one button into OnUpdate, for a presenter to act on.
 */
#pragma once

#include "engine/ui/controls/Button.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupView.h"

namespace quillon {

/// Nothing closes it.
class ForceUpdatePopupView final : public Component, public IPopupView<> {
public:
    static constexpr auto Key = "Splash/UpdateRequiredPopup";

    struct Parts {
        Handle<Button> updateBtn;
    };

    // The button is dereferenced at once, so its handle must be valid. The handler captures this,
    // hence the subscription is kept as a member.
    explicit ForceUpdatePopupView(const Parts& parts)
        : click_(parts.updateBtn->OnClick.Subscribe([this] { OnUpdate.Raise(); })) {}

    Event<> OnUpdate;

private:
    Subscription click_;
};

Handle<ForceUpdatePopupView> BuildForceUpdatePopup(Node& root);

}  // namespace quillon
