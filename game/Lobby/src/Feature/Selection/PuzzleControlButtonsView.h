#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyPuzzleData.h"

namespace quillon {

class Button;
class CanvasGroup;
class Text;

/// What stands under the selected card: play, the final picture's download, the brush, or a word of praise.
class PuzzleControlButtonsView final : public Component {
public:
    struct Parts {
        Handle<Button> levelButton;
        Handle<Button> brushButton;
        Handle<Node> completedContainer;
        Handle<Node> loadingContainer;
        Handle<Text> loadingText;
        Handle<Text> levelText;
        Handle<CanvasGroup> buttonsCanvasGroup;
    };

    explicit PuzzleControlButtonsView(Parts parts) : parts_(std::move(parts)) {}

    Event<> OnPlayClicked;
    /// With the puzzle's id.
    Event<std::string> OnBrushClicked;

    /// With no puzzle, nothing shows.
    void Setup(LobbyPuzzlePtr puzzleData, int completedLevelsCount);
    void UpdateLoadingProgress(std::string text) const;
    /// Switches whether the buttons are interactable, or else whether they catch the pointer.
    void SwitchButtonsInteraction(bool changeInteractableParam, bool isOn) const;
    void ResetButtonsInteraction() const;

private:
    void Awake() override;
    void SetButtonStates(bool isProgressFull, bool isPuzzleComplete, int completedLevelsCount) const;

    Parts parts_;
    LobbyPuzzlePtr puzzleData_;
    Subscriptions subscriptions_;
};

/// Each of the four fills `root`.
Handle<PuzzleControlButtonsView> BuildPuzzleControlButtons(Node& root);

}  // namespace quillon
