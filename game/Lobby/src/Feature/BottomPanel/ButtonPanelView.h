#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"

namespace quillon {

/// One tab of a panel.
class ButtonPanelView final : public BaseView {
public:
    struct Parts {
        Handle<Button> btn;
        Handle<Text> btnText;
        Handle<Node> target;
    };

    explicit ButtonPanelView(Parts parts) : parts_(std::move(parts)) {}

    /// With whether the panel should switch without an animation.
    Event<bool> OnClicked;

    void SetLocalization(std::string text) const { parts_.btnText->SetText(std::move(text)); }
    /// Where a finished picture flies to.
    Node& Target() const { return *parts_.target; }

private:
    void Awake() override {
        clicks_ = parts_.btn->OnClick.Subscribe([this] { OnClicked.Raise(false); });
    }

    Parts parts_;
    Subscription clicks_;
};

}  // namespace quillon
