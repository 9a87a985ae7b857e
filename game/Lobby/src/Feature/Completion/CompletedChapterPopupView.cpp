/*
 * Fills the popup's grid, plays the tiles' intro and unlock, and answers the two buttons.
 * Initialize lays out the tiles, hides them, starts PlayPuzzleAnimations detached and then waits
 * on two completion sources. A full run sets animationCompletion_ at its end, while StopAnimations
 * sets both sources early, so the wait ends either way. An emptied tileAnimations_ is the lasting
 * sign of a stop, and PlayAnimation looks for it before each tile.
 */
#include "game/Lobby/src/Feature/Completion/CompletedChapterPopupView.h"

#include <algorithm>

#include "engine/tasks/Combinators.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/Lobby/src/Feature/Tiles/VerticalScrollContainerView.h"

namespace quillon {

namespace {

using State = LobbyPuzzleItemView::AnimationState;

// With four tiles the unlock pass ends 500 + 4 * 100 + 1000 + 4 * 200 = 2700 ms after the confetti
// starts, since a wait follows the last tile too.
constexpr Seconds ConfettiLead = 500ms;
constexpr Seconds IntroStagger = 100ms;
constexpr Seconds UnlockPause = 1000ms;
constexpr Seconds UnlockStagger = 200ms;
constexpr Seconds OutroLength = 500ms;

}  // namespace

Task<> CompletedChapterPopupView::Initialize(std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel, LobbyPuzzles puzzles,
                                             std::string puzzlesCount, std::shared_ptr<LobbyCheatModel> lobbyCheatModel,
                                             std::shared_ptr<IAudioManager> audioManager) {
    // Set before the buttons are wired, as both handlers play a sound through it and a press can
    // come while the grid is still being laid out.
    audioManager_ = std::move(audioManager);
    buttons_ += parts_.skipButton->OnClick.Subscribe(this, &CompletedChapterPopupView::Skip);
    buttons_ += parts_.continueButton->OnClick.Subscribe(this, &CompletedChapterPopupView::Close);
    parts_.newPuzzlesCount->SetText(puzzlesCount);
    audioManager_->PlaySound(AudioParams::LevelCompleted);

    // Worked out before the call below moves the puzzles away.
    const bool containsLimited =
        std::ranges::any_of(puzzles, [](const LobbyPuzzlePtr& puzzle) { return puzzle && puzzle->IsLimited; });
    co_await parts_.scrollContainer->Show(std::move(lobbyLevelsModel), LobbyPuzzleGroup::All, std::move(puzzles),
                                          std::move(lobbyCheatModel), false, nullptr);
    puzzleItems_.clear();
    for (const auto& [key, tile] : parts_.scrollContainer->LobbyPuzzleItemViews()) puzzleItems_.push_back(tile);
    DisablePuzzles();

    parts_.confetti->SetActive(true);
    co_await Delay(ConfettiLead);
    PlayPuzzleAnimations(containsLimited).Detach();
    scrollCompletion_.SetResult();

    co_await WhenAll({scrollCompletion_.GetTask(), animationCompletion_.GetTask()});
    // Reached after a skip as well, so the continue button takes over in both cases.
    SetActiveButton(false);
}

void CompletedChapterPopupView::AddAnimationCompletedListener(std::function<void()> onCompleted) {
    listeners_ += animationCompletion_.GetTask().WhenDone(std::move(onCompleted));
}

void CompletedChapterPopupView::SetActiveButton(bool isSkipActive) const {
    parts_.skipButton->GetNode().SetActive(isSkipActive);
    parts_.continueButton->GetNode().SetActive(!isSkipActive);
}

// Hides the tiles until the intro reaches them. After a stop no pass would bring them back, so
// they are then left as they are.
void CompletedChapterPopupView::DisablePuzzles() const {
    for (const auto& tile : puzzleItems_) {
        if (IsStopped()) return;
        tile->MainCanvasGroup().SetAlpha(0);
    }
}

Task<> CompletedChapterPopupView::PlayPuzzleAnimations(bool containsLimited) {
    co_await PlayAnimation(State::LockedIntro, IntroStagger);
    co_await Delay(UnlockPause);
    audioManager_->PlaySound(containsLimited ? AudioParams::DailyLimitedUnlock : AudioParams::NewPictureUnlock);
    co_await PlayAnimation(State::Unlocking, UnlockStagger);
    animationCompletion_.SetResult();
}

Task<> CompletedChapterPopupView::PlayAnimation(LobbyPuzzleItemView::AnimationState animationState, Seconds delay) {
    // The list is copied: a skip may come during a wait.
    for (const auto tiles = puzzleItems_; const auto& tile : tiles) {
        // A stop does not cut a running wait short; it is noticed here, at most one delay later.
        if (IsStopped()) co_return;
        // Passed over before the wait, so a tile without a puzzle leaves no gap in the rhythm.
        if (!tile || !tile->Data()) continue;
        tile->MainCanvasGroup().SetAlpha(1);
        tile->PlayAnimation(animationState, false);
        co_await Delay(delay);
    }
}

void CompletedChapterPopupView::Skip() {
    audioManager_->PlaySound(AudioParams::Tap);
    // Comes before the tiles are set to Idle, so that a pass still waiting cannot put its own
    // state over it afterwards.
    StopAnimations();
    for (const auto& tile : puzzleItems_) {
        if (tile->Data()) tile->PlayAnimation(State::Idle, true);
    }
    OnSkipPressed.Raise();
}

void CompletedChapterPopupView::Close() {
    audioManager_->PlaySound(AudioParams::Tap);
    StopAnimations();
    for (const auto& tile : puzzleItems_) tile->StopAnimation();
    OnClosePressed.Raise();
    CloseAsync().Detach();
}

// Runs twice after a press on continue, from Close and again from CloseAsync, so each step here
// has to bear repeating.
void CompletedChapterPopupView::StopAnimations() {
    if (tileAnimations_) tileAnimations_->Cancel();
    tileAnimations_.reset();
    scrollCompletion_.SetResult();
    animationCompletion_.SetResult();
    parts_.confetti->SetActive(false);
}

Task<> CompletedChapterPopupView::CloseAsync() {
    StopAnimations();
    // Done before the first wait, so that a second press cannot start another close.
    StopListeningToButtons();
    CallOnCloseAnimationStarted();
    // The tiles' outro and the popup's own closing run side by side; CallOnClose waits for the
    // longer of the two.
    co_await WhenAll({PlayAnimationsOnClose(), AnimateCloseAsync()});
    CallOnClose();
}

Task<> CompletedChapterPopupView::PlayAnimationsOnClose() {
    for (const auto& tile : puzzleItems_) {
        if (tile->Data()) tile->PlayAnimation(State::Outro, false);
    }
    co_await Delay(OutroLength);
}

Node& CompletedChapterPopupView::ContinueButtonRect() const {
    return parts_.continueButton->GetNode();
}

void CompletedChapterPopupView::StopListeningToButtons() {
    buttons_.Clear();
}

}  // namespace quillon
