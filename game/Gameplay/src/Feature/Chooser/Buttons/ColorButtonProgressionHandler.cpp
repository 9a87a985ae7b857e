/*
 * Runs the row of colour buttons from spawning to disposal. Initialize makes the buttons and, a
 * frame later, brings the current one to the middle; PrepareToEntryAnimation and EntryAsync then
 * reveal them. A tap passes from the button through OnColorClicked to SelectColor, which updates
 * the base class and glides the row. Entry and exit share `activeAnimations_`, which is emptied
 * once none of its tweens is playing.
 */
#include "game/Gameplay/src/Feature/Chooser/Buttons/ColorButtonProgressionHandler.h"

#include "engine/tasks/Waits.h"
#include "engine/ui/layout/Layout.h"
#include "game/Gameplay/src/Infrastructure/Animation/FadeAnimatorService.h"

namespace quillon {

ColorButtonProgressionHandler::ColorButtonProgressionHandler(ColorPickerView& view,
                                                             std::shared_ptr<GameStateModel> gameStateModel,
                                                             std::shared_ptr<IAudioManager> audioManager,
                                                             std::shared_ptr<GameTableModel> gameTableModel)
    : ColorProgressionHandlerBase(std::move(gameStateModel), std::move(gameTableModel)),
      view_(view),
      audioManager_(std::move(audioManager)) {}

void ColorButtonProgressionHandler::Initialize(int currentOriginColorIndex, const std::vector<ColorInfo>& colors) {
    // The lambda holds a handle of its own and tests it, because the view may be destroyed before
    // the model stops raising changes.
    subscriptions_ += gameStateModel_->IsAbleToChangeColor.AddListener(
        [view = view_](bool isAble) {
            if (view) view->ChangeAbleClick(isAble);
        },
        false);
    for (const ColorInfo& info : colors) SpawnButton(info);
    // `fakeIndex` counts from 1 and sibling indices from 0, so the button numbered 1 stands first.
    for (const auto& button : colorViews_) button->GetNode().SetSiblingIndex(button->GetColorInfo().fakeIndex - 1);
    CentralizeAfterUpdate(GetViewByColorIndex(currentOriginColorIndex)).Detach();
}

void ColorButtonProgressionHandler::SelectColor(const ColorInfo& newColor) {
    ColorProgressionHandlerBase::SelectColor(newColor);
    // The colour must have a button here, as the result is dereferenced unchecked.
    CentralizeButtonOnClick(*GetViewByColorIndex(newColor.originIndex));
}

void ColorButtonProgressionHandler::PrepareToEntryAnimation() {
    for (const auto& button : colorViews_) FadeAnimatorService::PrepareToEntryAnimation(*button);
}

Task<> ColorButtonProgressionHandler::EntryAsync(AnimatedEntryConfig config, CancellationToken token) {
    for (const auto& button : colorViews_) {
        activeAnimations_.push_back(
            FadeAnimatorService::AnimateEntry(*button, config.colorEntryDuration, config.bottomPanelEase));
        // Staggers the entry: each button starts one delay after the one before, without waiting
        // for that one to finish.
        co_await Delay(config.colorButtonSequenceDelay, token);
    }
    co_await WaitForActiveAnimations(token);
}

// Not a coroutine itself, so all the exit tweens are started within the call, together. Only the
// waiting is left to the returned task.
Task<> ColorButtonProgressionHandler::ExitAsync(AnimatedEntryConfig config, CancellationToken token) {
    for (const auto& button : colorViews_) {
        activeAnimations_.push_back(FadeAnimatorService::AnimateExit(*button, config.exitDuration, config.exitEase,
                                                                     config.exitFade, config.exitScale));
    }
    return WaitForActiveAnimations(std::move(token));
}

void ColorButtonProgressionHandler::Dispose() {
    // Tasks end first, so that none resumes over the tweens and buttons taken down below.
    EndTasks();
    // The list is emptied before the loop, so nothing that runs during a kill can find or alter
    // the tweens being walked.
    for (const Tween& animation : std::exchange(activeAnimations_, {})) animation.Kill();
    subscriptions_.Clear();
    moveTween_.Kill();
    for (const auto& button : std::exchange(colorViews_, {})) {
        // The button may already have gone with its scene.
        if (button) button->Destroy();
    }
}

void ColorButtonProgressionHandler::SpawnButton(const ColorInfo& info) {
    const auto button = view_->SpawnButton();
    button->Setup(info, audioManager_, true);
    button->AnimatedCanvasGroup().SetAlpha(0);
    subscriptions_ += button->OnColorClicked.Subscribe(this, &ColorButtonProgressionHandler::OnColorClicked);
    subscriptions_ += button->OnResetClicked.Subscribe([this](int colorIndex) { OnResetClicked.Raise(colorIndex); });
    colorViews_.push_back(button);
}

void ColorButtonProgressionHandler::OnColorClicked(const Handle<ColorButtonView>& button) {
    // A tap is dropped, not queued, while a piece is moving.
    if (!gameStateModel_->isMovingPoly) SelectColor(button->GetColorInfo());
}

Task<> ColorButtonProgressionHandler::CentralizeAfterUpdate(Handle<ColorButtonView> button) {
    // Gives the new buttons a frame to be laid out. The row may be disposed of meanwhile, hence
    // the check after it.
    co_await NextFrame();
    if (!button) co_return;
    CentralizeButtonOnClick(*button);
    // Comes after the centring, which has rebuilt the layout, so the content's width is up to date
    // here.
    view_->AdjustGroupLayout(view_->Content().Size().x >= view_->ScrollWidth());
}

void ColorButtonProgressionHandler::CentralizeButtonOnClick(const ColorButtonView& button) {
    // The widths and the button's position are read just below, and would be stale without this.
    RebuildLayout(view_->Content());
    const float visibleWidth = view_->ScrollWidth();
    const float contentWidth = view_->Content().Size().x;
    // Also keeps the clamp valid: past this line its lower bound is below 0.
    if (contentWidth <= visibleWidth) return;

    // With 600 visible of 1000, a button at 500 gives -200 and lands in the middle. One at 200
    // gives 100, held at 0, and one at 900 gives -600, held at -400, so the row never glides past
    // its ends.
    const float target =
        std::clamp(visibleWidth / 2 - button.GetNode().LocalPosition().x, visibleWidth - contentWidth, 0.0F);
    view_->ChangeAbleClick(false);
    moveTween_.Kill();
    // Clicks are blocked during the glide. At its end the model's current value is restored, not
    // simply true, since changing colour may have been forbidden meanwhile.
    moveTween_ = view_->MoveContent(target).OnComplete(
        [view = view_, state = gameStateModel_] { view->ChangeAbleClick(state->IsAbleToChangeColor.Value()); });
}

Task<> ColorButtonProgressionHandler::WaitForActiveAnimations(CancellationToken token) {
    co_await WaitWhile([this] { return std::ranges::any_of(activeAnimations_, &Tween::IsPlaying); }, std::move(token));
    activeAnimations_.clear();
}

}  // namespace quillon
