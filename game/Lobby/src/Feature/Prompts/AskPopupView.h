#pragma once

#include "game/GameCommon/src/Infrastructure/Views/PopupBackgroundClosable.h"

namespace quillon {

class Text;

/// A question with a yes and a no. A tap beside the card is a no, and so is the back key.
class AskPopupView final : public PopupBackgroundClosable {
public:
    static constexpr auto Key = "Popups/AskPopup";

    struct Parts {
        Handle<Button> background;
        Handle<Button> confirmButton;
        Handle<Button> cancelButton;
        Handle<Text> titleText;
        Handle<Text> descriptionText;
        Handle<Text> questionText;
    };

    explicit AskPopupView(Parts parts) : PopupBackgroundClosable(parts.background), parts_(std::move(parts)) {}

    Event<> OnConfirmPressed;
    Event<> OnCancelPressed;

    /// An empty text hides its line.
    void SetLocalization(const std::string& title, const std::string& description, const std::string& question) const;

private:
    void Subscribe() override;
    void Update() override;
    void Close() override { OnCancelPressed.Raise(); }
    void CloseByDeviceButton() override { Close(); }

    Parts parts_;
};

Handle<AskPopupView> BuildAskPopup(Node& root);

}  // namespace quillon
