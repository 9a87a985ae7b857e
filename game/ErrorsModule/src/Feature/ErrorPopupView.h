/*
 * Declares the view of the general error popup, which turns presses on its three buttons into two
 * events for the presenter.
 */
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupView.h"

namespace quillon {

class Text;

class ErrorPopupView final : public Component, public IPopupView<> {
public:
    // Has to be the key that the template is registered under, or the presenter's request finds no
    // popup.
    static constexpr auto Key = "Popups/ErrorOopsPopup";

    struct Parts {
        Handle<Text> errorTitle;
        Handle<Text> errorText;
        Handle<Button> okButton;
        Handle<Button> supportButton;
        Handle<Button> closeButton;
    };

    explicit ErrorPopupView(Parts parts) : parts_(std::move(parts)) {}

    Event<> OnClosePressed;
    Event<> OnSupportPressed;

private:
    void Awake() override {
        // "Ok" and the close button raise the same event, so the presenter can't tell them apart
        // and treats both as closing.
        subscriptions_ += parts_.okButton->OnClick.Subscribe([this] { OnClosePressed.Raise(); });
        subscriptions_ += parts_.closeButton->OnClick.Subscribe([this] { OnClosePressed.Raise(); });
        subscriptions_ += parts_.supportButton->OnClick.Subscribe([this] { OnSupportPressed.Raise(); });
    }

    Parts parts_;
    Subscriptions subscriptions_;
};

Handle<ErrorPopupView> BuildErrorPopup(Node& root);

}  // namespace quillon
