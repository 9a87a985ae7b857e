/*
 * Fills the question popup's labels, turns its button clicks into confirm and cancel events, and
 * starts tracking the device's back button only once that key is seen released.
 */
#include "game/Lobby/src/Feature/Prompts/AskPopupView.h"

#include "engine/scene/Scene.h"
#include "engine/ui/text/Text.h"

namespace quillon {

namespace {

// Switches the label's whole node, so an empty text leaves no earlier wording on screen and a
// later non-empty one shows the label again.
void SetText(Text& label, const std::string& text) {
    label.GetNode().SetActive(!text.empty());
    if (!text.empty()) label.SetText(text);
}

}  // namespace

void AskPopupView::SetLocalization(const std::string& title, const std::string& description,
                                   const std::string& question) const {
    SetText(*parts_.titleText, title);
    SetText(*parts_.descriptionText, description);
    SetText(*parts_.questionText, question);
}

void AskPopupView::Subscribe() {
    PopupBackgroundClosable::Subscribe();
    subscriptions_ += parts_.confirmButton->OnClick.Subscribe([this] { OnConfirmPressed.Raise(); });
    subscriptions_ += parts_.cancelButton->OnClick.Subscribe([this] { OnCancelPressed.Raise(); });
}

void AskPopupView::Update() {
    PopupBackgroundClosable::Update();
    // The press that asked the question must not answer it.
    if (!GetScene().GetInput().GetKey(Key::Back).held) SetTrackDeviceButton(true);
}

}  // namespace quillon
