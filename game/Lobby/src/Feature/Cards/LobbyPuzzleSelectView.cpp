/*
 * Moves a single frame onto the chosen piece and fades it in or out. Each change kills the running
 * fade first, or the old one would go on writing the same alpha.
 */
#include "game/Lobby/src/Feature/Cards/LobbyPuzzleSelectView.h"

#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/text/Text.h"
#include "game/Lobby/src/Feature/Carousel/LobbyCarouselView.h"

namespace quillon {

// Copies the piece's text, size and position once, so the piece must be initialised and laid out
// before this call.
void LobbyPuzzleSelectView::SelectLevel(const LobbyLevelItemView& level) {
    parts_.selectedLevelProgress->SetText(level.ProgressText().GetText());
    parts_.selectedLevelProgress->GetNode().SetActive(level.ProgressText().GetNode().IsActive());
    parts_.selectedLevelTransform->SetSize(level.RectSize());
    parts_.selectedLevelTransform->SetLocalPosition(level.UiRect().LocalPosition());
    fading_.Kill();
    fading_ = tween::Fade(*parts_.selectionCanvasGroup, 1, LobbyCarouselView::SelectTimeInSec).From(0);
}

void LobbyPuzzleSelectView::UnselectLevel() {
    fading_.Kill();
    fading_ = tween::Fade(*parts_.selectionCanvasGroup, 0, LobbyCarouselView::SelectTimeInSec);
}

void LobbyPuzzleSelectView::Clear() {
    fading_.Kill();
    parts_.selectionCanvasGroup->SetAlpha(0);
}

}  // namespace quillon
