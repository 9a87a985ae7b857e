#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/CompletionSource.h"
#include "game/GameCommon/src/Infrastructure/Views/AnimatedPopupView.h"
#include "game/Lobby/src/Feature/Tiles/LobbyPuzzleItemView.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupView.h"

namespace quillon {

class Button;
class IAudioManager;
class LobbyCheatModel;
class LobbyLevelsModel;
class Text;
class VerticalScrollContainerView;

/// The puzzles that a finished chapter has opened: they come in locked one after another, then unlock one after
/// another, under confetti. The skip button cuts that short; the continue button, shown once it is over, closes.
class CompletedChapterPopupView final : public AnimatedPopupView, public IPopupView<> {
public:
    static constexpr auto Key = "Popups/CompletedChapterPopup";

    struct Parts {
        /// That of the popup, with its "Close" trigger and "Speed".
        Handle<Animator> animator;
        Handle<Text> newPuzzlesCount;
        Handle<VerticalScrollContainerView> scrollContainer;
        /// Shown at first.
        Handle<Button> skipButton;
        /// Hidden at first.
        Handle<Button> continueButton;
        /// Plays whenever it is switched on.
        Handle<Node> confetti;
        /// Over the whole popup; it catches every press while it is on.
        Handle<Node> blocker;
    };

    explicit CompletedChapterPopupView(Parts parts) : AnimatedPopupView(parts.animator), parts_(std::move(parts)) {}

    Event<> OnSkipPressed;
    Event<> OnClosePressed;

    /// Ends when the tiles have unlocked, or when the intro was skipped or stopped.
    Task<> Initialize(std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel, LobbyPuzzles puzzles,
                      std::string puzzlesCount, std::shared_ptr<LobbyCheatModel> lobbyCheatModel,
                      std::shared_ptr<IAudioManager> audioManager);
    /// Runs once, when the tiles' animations are over, however they ended.
    void AddAnimationCompletedListener(std::function<void()> onCompleted);
    void SetActiveButton(bool isSkipActive) const;
    void DisablePuzzles() const;
    Task<> PlayPuzzleAnimations(bool containsLimited);
    /// Each tile with a puzzle in turn, `delay` apart; the pass stops once the animations are stopped.
    Task<> PlayAnimation(LobbyPuzzleItemView::AnimationState animationState, Seconds delay);
    void Skip();
    void Close();
    void StopAnimations();
    Task<> CloseAsync() override;
    Task<> PlayAnimationsOnClose();

    Node& ContinueButtonRect() const;
    Node& Blocker() const { return *parts_.blocker; }
    const std::vector<Handle<LobbyPuzzleItemView>>& Tiles() const { return puzzleItems_; }

private:
    bool IsStopped() const { return !tileAnimations_ || tileAnimations_->IsCancelled(); }
    void StopListeningToButtons();

    Parts parts_;
    CompletionSource<> scrollCompletion_;
    CompletionSource<> animationCompletion_;
    std::optional<CancellationSource> tileAnimations_ = CancellationSource();
    std::vector<Handle<LobbyPuzzleItemView>> puzzleItems_;
    std::shared_ptr<IAudioManager> audioManager_;
    Subscriptions buttons_;
    Subscriptions listeners_;
};

Handle<CompletedChapterPopupView> BuildCompletedChapterPopup(Node& root);

}  // namespace quillon
