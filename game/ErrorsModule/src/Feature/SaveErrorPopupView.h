#pragma once

#include <string>

#include "game/GameCommon/src/Infrastructure/Views/PopupBackgroundClosable.h"

namespace quillon {

class Text;

/// Tells that progress is not reaching the disk, and why. In play it only closes; at launch it offers to try again
/// or to quit, and nothing else closes it.
class SaveErrorPopupView final : public PopupBackgroundClosable {
public:
    static constexpr auto Key = "Popups/PopupSaveError";

    struct Parts {
        Handle<Button> background;
        Handle<Node> card;
        /// How much lower the card is in play, which has one row of buttons fewer.
        float playCardCut = 0;
        Handle<Button> closeButton;
        Handle<Text> title;
        Handle<Text> message;
        Handle<Text> folder;
        Handle<Button> playOnButton;
        Handle<Text> playOnLabel;
        Handle<Button> retryButton;
        Handle<Text> retryLabel;
        Handle<Button> quitButton;
        Handle<Text> quitLabel;
    };

    struct Texts {
        std::string title;
        std::string message;
        std::string folder;
        std::string playOn;
        std::string retry;
        std::string quit;
    };

    explicit SaveErrorPopupView(Parts parts) : PopupBackgroundClosable(parts.background), parts_(std::move(parts)) {}

    Event<> OnClosePressed;
    Event<> OnRetryPressed;
    Event<> OnQuitPressed;

    void Show(const Texts& texts, bool atLaunch);

private:
    void Subscribe() override;
    void Close() override;
    void CloseByDeviceButton() override;

    Parts parts_;
    bool atLaunch_ = false;
    bool cut_ = false;
};

Handle<SaveErrorPopupView> BuildSaveErrorPopup(Node& root);

}  // namespace quillon
