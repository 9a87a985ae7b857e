/*
 * Turns a click on either button, or the back key, into the result of one completion source, which
 * ends the task that Answer gave to the dialogue.
 */
#include "game/GDPR/src/Feature/Dialogue/ConsentDialogueView.h"

#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"

namespace quillon {

ConsentDialogueView::ConsentDialogueView(const Parts& parts) : AnimatedPopupView(parts.animator) {
    clicks_ += parts.accept->OnClick.Subscribe([this] { answer_.SetResult(ConsentInteraction::AcceptAll); });
    clicks_ += parts.decline->OnClick.Subscribe([this] { answer_.SetResult(ConsentInteraction::DenyAll); });
}

void ConsentDialogueView::Update() {
    // Checked once per Update.
    if (GetScene().GetInput().GetKey(Key::Back).down) answer_.SetResult(ConsentInteraction::NoInteraction);
}

}  // namespace quillon
