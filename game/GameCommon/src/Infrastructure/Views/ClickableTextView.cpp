/*
 * Opens the link under a tap and then tells listeners whether it was the first one; a tap beside
 * the links does neither.
 */
#include "game/GameCommon/src/Infrastructure/Views/ClickableTextView.h"

#include "engine/shell/IApplication.h"
#include "engine/ui/text/Text.h"

namespace quillon {

void ClickableTextView::Awake() {
    // Lets the pointer hit the text, so that a tap on it can arrive here.
    parts_.text->SetRaycastTarget(true);
}

void ClickableTextView::SetClickableText(std::string text) {
    parts_.text->SetText(std::move(text));
}

void ClickableTextView::OnPointerClick(const PointerEvent& event) {
    const auto link = parts_.text->LinkAt(event.position);
    if (!link) return;
    application_->OpenUrl(link->id);
    OnTextClicked.Raise(link->index == 0);
}

}  // namespace quillon
