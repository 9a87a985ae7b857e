/*
 * Declares the view of the lost connection. It holds handles to parts built elsewhere and reports
 * presses through events, leaving every decision to its presenter.
 */
#pragma once

#include <string>

#include "game/GameCommon/src/Infrastructure/Views/PopupBackgroundClosable.h"

namespace quillon {

class Text;

class ConnectionErrorPopupView final : public PopupBackgroundClosable {
public:
    // The installer registers the builder under this key, and the presenter asks for the view by
    // it, so both have to use this constant.
    static constexpr auto Key = "Popups/PopupConnectionLost";

    struct Parts {
        Handle<Button> background;
        Handle<Button> retryButton;
        Handle<Button> closeButton;
        Handle<Text> connectionLostText;
        Handle<Text> reconnectBtnText;
        Handle<Text> internetTooltipText;
    };

    // The base reads `parts.background` before `parts` is moved from, as bases are initialised
    // ahead of members.
    explicit ConnectionErrorPopupView(Parts parts)
        : PopupBackgroundClosable(parts.background), parts_(std::move(parts)) {}

    Event<> OnRetryPressed;
    Event<> OnClosePressed;

    void SetRetryButtonInteractability(bool interactable) { parts_.retryButton->SetInteractable(interactable); }
    /// Of all three ways out: the close button, the background and the back key.
    void SetCloseButtonInteractability(bool interactable);
    void SetLocalization(std::string connectionLost, std::string internetTooltip, std::string reconnect);

private:
    void Subscribe() override;
    // Only reports the wish to close; the popup goes when the presenter acts on it.
    void Close() override { OnClosePressed.Raise(); }
    void CloseByDeviceButton() override;

    Parts parts_;
};

Handle<ConnectionErrorPopupView> BuildConnectionErrorPopup(Node& root);

}  // namespace quillon
