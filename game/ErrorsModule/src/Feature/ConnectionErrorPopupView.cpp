/*
 * Turns the popup's buttons and the device's back key into events for the presenter, and switches
 * the ways out on or off together.
 */
#include "game/ErrorsModule/src/Feature/ConnectionErrorPopupView.h"

#include "engine/ui/text/Text.h"

namespace quillon {

void ConnectionErrorPopupView::SetCloseButtonInteractability(bool interactable) {
    // The background stays in sight and only stops reacting, whereas the close button disappears.
    CloseBgBtn()->SetInteractable(interactable);
    parts_.closeButton->GetNode().SetActive(interactable);
    SetTrackDeviceButton(interactable);
}

void ConnectionErrorPopupView::SetLocalization(std::string connectionLost, std::string internetTooltip,
                                               std::string reconnect) {
    parts_.connectionLostText->SetText(std::move(connectionLost));
    parts_.internetTooltipText->SetText(std::move(internetTooltip));
    parts_.reconnectBtnText->SetText(std::move(reconnect));
}

void ConnectionErrorPopupView::Subscribe() {
    // Without this call the base's own subscriptions would be missing.
    PopupBackgroundClosable::Subscribe();
    subscriptions_ += parts_.closeButton->OnClick.Subscribe([this] { Close(); });
    subscriptions_ += parts_.retryButton->OnClick.Subscribe([this] { OnRetryPressed.Raise(); });
}

void ConnectionErrorPopupView::CloseByDeviceButton() {
    // Stops listening before the event is raised, so a further press can't ask to close again.
    SetTrackDeviceButton(false);
    Close();
}

}  // namespace quillon
