/*
 * Gathers the gestures of the optional update popup into two events, OnUpdated and OnClosed. The
 * view does not close itself: it raises OnClosed and leaves the rest to its listener.
 */
#pragma once

#include "game/GameCommon/src/Infrastructure/Views/PopupBackgroundClosable.h"

namespace quillon {

class UpdateAppPopupView final : public PopupBackgroundClosable {
public:
    static constexpr auto Key = "Splash/TryNewUpdatePopup";

    struct Parts {
        Handle<Button> background;
        Handle<Button> updateBtn;
        Handle<Button> closeBtn;
    };

    // The base is initialised before parts_, so the background handle is read before parts is
    // moved from.
    explicit UpdateAppPopupView(Parts parts) : PopupBackgroundClosable(parts.background), parts_(std::move(parts)) {}

    Event<> OnUpdated;
    Event<> OnClosed;

private:
    void Initialization() override { SetTrackDeviceButton(true); }

    void Subscribe() override {
        PopupBackgroundClosable::Subscribe();
        subscriptions_ += parts_.updateBtn->OnClick.Subscribe([this] { OnUpdated.Raise(); });
        subscriptions_ += parts_.closeBtn->OnClick.Subscribe([this] { Close(); });
    }

    void Close() override { OnClosed.Raise(); }

    void CloseByDeviceButton() override {
        // Tracking stops before the event, so that another press does not ask for a second close.
        SetTrackDeviceButton(false);
        Close();
    }

    Parts parts_;
};

Handle<UpdateAppPopupView> BuildUpdateAppPopup(Node& root);

}  // namespace quillon
