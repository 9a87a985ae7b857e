/*
 * Turns a colour's progress into what its button shows, and taps into events. Setup binds the
 * colour, UpdateState picks the animation and whether the button reacts, and OnClick reads the
 * state that UpdateState left behind. The last trigger sent doubles as the memory of whether a
 * reset has been asked for.
 */
#include "game/Gameplay/src/Feature/Chooser/Buttons/ColorButtonView.h"

#include <cmath>

#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/Theme/Look.h"

namespace quillon {

namespace {

// Relative luminance, from 0 for black to 1 for white, with a power of 2.2 standing in for the
// exact sRGB curve.
float Luminance(Color color) {
    const auto linear = [](float channel) { return std::pow(channel, 2.2F); };
    return 0.2126F * linear(color.r) + 0.7152F * linear(color.g) + 0.0722F * linear(color.b);
}

/// Keeps a contrast of 4.5:1. Between the colours that suit white and those that suit ink, only black does.
Color ReadableOn(Color background) {
    const float luminance = Luminance(background);
    // Pure blue has a luminance of 0.0722 and gets white; pure red, at 0.2126, gets black.
    if (luminance < 0.18F) return Color::White;
    return luminance < 0.34F ? Color::Black : theme::colors::Ink;
}

}  // namespace

void ColorButtonView::Setup(const ColorInfo& colorInfo, std::shared_ptr<IAudioManager> audioManager,
                            bool choseColorAllowed) {
    colorInfo_ = colorInfo;
    audioManager_ = std::move(audioManager);
    isChoseColorAllowed_ = choseColorAllowed;
    currentFillAmount_ = 0;

    parts_.numText->SetText(std::to_string(colorInfo.fakeIndex));
    parts_.backgroundImage->SetColor(colorInfo.color);
    parts_.backgroundImage->SetBorderColor(Lerp(colorInfo.color, theme::colors::Ink, 0.2F));
    for (const auto& mark : parts_.marks) mark->SetColor(ReadableOn(colorInfo.color));
}

void ColorButtonView::UpdateState(bool isChosen, float fill) {
    // Has to be stored before IsCompleted is asked, as that reads it.
    currentFillAmount_ = fill;
    parts_.progressBar->SetFillCount(fill);
    isChosen_ = isChosen;

    if (IsCompleted()) {
        parts_.button->SetInteractable(isChosen && isChoseColorAllowed_);
        SetCurrentAnimatorHash(isChosen ? ActiveCompleted : Completed);
    } else {
        // The chosen colour reacts only if it has progress to reset; the others, only if choosing
        // is allowed.
        parts_.button->SetInteractable(isChosen ? fill > 0 : isChoseColorAllowed_);
        // Also withdraws a pending reset: after a move the trigger is Active again, so the next
        // tap asks anew.
        SetCurrentAnimatorHash(isChosen ? Active : Passive);
    }
}

void ColorButtonView::OnClick() {
    if (IsCompleted()) return;
    if (isChosen_) {
        if (currentFillAmount_ <= 0) return;
        // The first tap only shows the prompt. The second finds Reset still set and raises the
        // event.
        if (currentAnimatorStateHash_ != Reset) return SetCurrentAnimatorHash(Reset);
        OnResetClicked.Raise(colorInfo_.originIndex);
    } else if (isChoseColorAllowed_) {
        audioManager_->PlaySound(AudioParams::Tap);
        OnColorClicked.Raise(*this);
    }
}

void ColorButtonView::SetCurrentAnimatorHash(std::string_view trigger) {
    // Or a finished colour would celebrate anew whenever the row is redrawn.
    if (std::exchange(currentAnimatorStateHash_, trigger) != trigger) parts_.animator->SetTrigger(trigger);
}

}  // namespace quillon
