/*
 * Turns the state of one puzzle into what shows under its card, and passes clicks on as events.
 * `Setup` stores the puzzle before anything reads it, and the states are worked out only there, so
 * a change in the puzzle needs another `Setup` to show.
 */
#include "game/Lobby/src/Feature/Selection/PuzzleControlButtonsView.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/text/Text.h"

namespace quillon {

void PuzzleControlButtonsView::Awake() {
    subscriptions_ += parts_.levelButton->OnClick.Subscribe([this] { OnPlayClicked.Raise(); });
    // Reads the puzzle at the click, so a new one needs no new subscription.
    subscriptions_ +=
        parts_.brushButton->OnClick.Subscribe([this] { OnBrushClicked.Raise(puzzleData_->PuzzleLevel->id); });
    Setup(nullptr, 0);
}

void PuzzleControlButtonsView::Setup(LobbyPuzzlePtr puzzleData, int completedLevelsCount) {
    puzzleData_ = std::move(puzzleData);
    GetNode().SetActive(puzzleData_ != nullptr);
    if (puzzleData_) SetButtonStates(puzzleData_->IsAllLevelsDone(), puzzleData_->IsComplete(), completedLevelsCount);
}

void PuzzleControlButtonsView::SetButtonStates(bool isProgressFull, bool isPuzzleComplete,
                                               int completedLevelsCount) const {
    // With all levels done, the brush waits for the final picture: without the sprite `loading` is
    // true and hides both buttons.
    const bool loading = (isProgressFull || isPuzzleComplete) && !puzzleData_->FinalSprite;
    parts_.loadingContainer->SetActive(loading);
    parts_.levelButton->GetNode().SetActive(!loading && !isProgressFull);
    parts_.brushButton->GetNode().SetActive(isProgressFull && !loading && !isPuzzleComplete);
    parts_.completedContainer->SetActive(isProgressFull && isPuzzleComplete);
    parts_.levelText->SetText(fmt::format("Level {}", completedLevelsCount));
}

void PuzzleControlButtonsView::UpdateLoadingProgress(std::string text) const {
    parts_.loadingText->SetText(std::move(text));
}

void PuzzleControlButtonsView::SwitchButtonsInteraction(bool changeInteractableParam, bool isOn) const {
    if (changeInteractableParam) {
        parts_.levelButton->SetInteractable(isOn);
        parts_.brushButton->SetInteractable(isOn);
    } else {
        parts_.buttonsCanvasGroup->SetBlocksRaycasts(isOn);
    }
}

// The two switches are independent, and turning one on leaves the other as it was, so both are
// set.
void PuzzleControlButtonsView::ResetButtonsInteraction() const {
    SwitchButtonsInteraction(false, true);
    SwitchButtonsInteraction(true, true);
}

}  // namespace quillon
