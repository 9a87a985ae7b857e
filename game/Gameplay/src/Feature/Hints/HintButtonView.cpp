/*
 * Turns a booster state into badges, label and pressability, and plays the light and the tooltip.
 * SetState and SetTooltipPlaying both end up in UpdateInteractable, which combines the stored
 * state with the tooltip flag, so neither can enable the button against the other. The waiting
 * methods rely on the animators' clip times.
 */
#include "game/Gameplay/src/Feature/Hints/HintButtonView.h"

#include "engine/tasks/Combinators.h"
#include "engine/tasks/Waits.h"
#include "game/GameCommon/src/Infrastructure/LocalizationKeys.h"

namespace quillon {

void HintButtonView::Inject(const std::shared_ptr<IL12>& l12) {
    parts_.tooltipText->SetText((*l12)[LocalizationKeys::GameplayNoHints]);
}

// Brings the badges into line with the stored state, which is NotInitialized unless SetState has
// already run.
void HintButtonView::Awake() {
    clicking_ = parts_.hintButton->OnClick.Subscribe([this] { OnHintButtonClicked.Raise(); });
    SetState(currentState_, 0);
}

// Count and Free share the text badge and differ in its label: Count with 3 shows "3", Free shows
// a word and ignores the count.
void HintButtonView::SetState(BoosterState boosterState, int count) {
    using enum BoosterState;
    currentState_ = boosterState;
    parts_.adBadge->SetActive(boosterState == Ad);
    parts_.textBadge->SetActive(boosterState == Count || boosterState == Free);
    parts_.notInitializedBadge->SetActive(boosterState == NotInitialized);
    UpdateInteractable();

    if (boosterState == Ad) parts_.counterText->SetText("Ad");
    if (boosterState == Count) parts_.counterText->SetText(std::to_string(count));
    if (boosterState == Free) parts_.counterText->SetText("Free");
}

Task<> HintButtonView::EnableHintLightAsync(CancellationToken token) {
    parts_.hintAnimator->SetBool(HintHighlight, true);
    const auto clip = parts_.hintAnimator->ClipLength(LightClipName);
    // A clip of 1 s and 3 loops give 3 s; without a clip the wait is 1 s. Cancellation is
    // swallowed, so the caller carries on normally and can switch the light off.
    co_await WasCancelled(Delay(clip ? *clip * parts_.hintHighlightLoopCount : Seconds(1), std::move(token)));
}

Task<> HintButtonView::ShowTooltipAsync(CancellationToken token) {
    if (!parts_.tooltip) co_return;
    SetTooltipPlaying(true);
    // A cancelled tooltip must still be hidden and the button released, or it would refuse presses
    // from then on. The exception then goes on to the caller.
    try {
        co_await PlayTooltipAsync(std::move(token));
    } catch (...) {
        SetTooltipPlaying(false);
        throw;
    }
    SetTooltipPlaying(false);
}

// With the default times this takes 0.2 + 2.2 + 0.2 = 2.6 s. The node must already be active,
// which SetTooltipPlaying sees to beforehand.
Task<> HintButtonView::PlayTooltipAsync(CancellationToken token) {
    parts_.tooltip->SetTrigger(TooltipShow);
    co_await Delay(parts_.tooltipOpenTime, token);
    parts_.tooltip->SetTrigger(TooltipIdle);
    co_await Delay(parts_.tooltipAppearTime, token);
    parts_.tooltip->SetTrigger(TooltipClose);
    co_await Delay(parts_.tooltipOpenTime, token);
}

void HintButtonView::SetTooltipPlaying(bool playing) {
    isAnimating_ = playing;
    parts_.tooltip->GetNode().SetActive(playing);
    UpdateInteractable();
}

// An empty stock does not disable the button, since pressing it is what brings up the tooltip.
void HintButtonView::UpdateInteractable() const {
    parts_.hintButton->SetInteractable(!isAnimating_ && currentState_ != BoosterState::NotInitialized);
}

}  // namespace quillon
