/*
 * Fills the save error popup and switches it between two forms. Show stores the moment in
 * atLaunch_ and shows the buttons that belong to it, and Close reads the same flag to decide
 * whether the popup may go. Clicks leave as events, so the view itself neither retries nor quits.
 */
#include "game/ErrorsModule/src/Feature/SaveErrorPopupView.h"

#include <utility>

#include "engine/ui/text/Text.h"

namespace quillon {

void SaveErrorPopupView::Show(const Texts& texts, bool atLaunch) {
    atLaunch_ = atLaunch;
    parts_.title->SetText(texts.title);
    parts_.message->SetText(texts.message);
    parts_.folder->SetText(texts.folder);
    parts_.playOnLabel->SetText(texts.playOn);
    parts_.retryLabel->SetText(texts.retry);
    parts_.quitLabel->SetText(texts.quit);

    // The exchange hands back the old flag, so the card shrinks on the first showing in play and
    // keeps that height if Show runs again. At launch the test stops early and leaves cut_ as it
    // was.
    if (!atLaunch && !std::exchange(cut_, true)) {
        parts_.card->SetSizeDelta(parts_.card->SizeDelta() - Vec2(0, parts_.playCardCut));
    }
    parts_.playOnButton->GetNode().SetActive(!atLaunch);
    parts_.retryButton->GetNode().SetActive(atLaunch);
    parts_.quitButton->GetNode().SetActive(atLaunch);
    parts_.closeButton->GetNode().SetActive(!atLaunch);
    CloseBgBtn()->SetInteractable(!atLaunch);
    SetTrackDeviceButton(!atLaunch);
}

void SaveErrorPopupView::Subscribe() {
    PopupBackgroundClosable::Subscribe();
    subscriptions_ += parts_.closeButton->OnClick.Subscribe([this] { Close(); });
    subscriptions_ += parts_.playOnButton->OnClick.Subscribe([this] { Close(); });
    subscriptions_ += parts_.retryButton->OnClick.Subscribe([this] { OnRetryPressed.Raise(); });
    subscriptions_ += parts_.quitButton->OnClick.Subscribe([this] { OnQuitPressed.Raise(); });
}

void SaveErrorPopupView::Close() {
    if (!atLaunch_) OnClosePressed.Raise();
}

void SaveErrorPopupView::CloseByDeviceButton() {
    SetTrackDeviceButton(false);
    Close();
}

}  // namespace quillon
