/*
 * Moves the ring's fill by a tween that writes every bar and the outline together through
 * SetFloat.
 */
#include "game/Gameplay/src/Feature/Chooser/Buttons/ColorButtonProgressBar.h"

#include "engine/motion/Tweens.h"

namespace quillon {

void ColorButtonProgressBar::SetFillCount(float fill) {
    // An older glide would otherwise go on writing its own values over the new ones.
    currentTween_.Kill();
    if (fill == 1) return SetFloat(1);
    // Starts from what the first bar shows, so an interrupted glide goes on without a jump.
    // `progressBars` must not be empty.
    currentTween_ = tween::Value(parts_.progressBars.front()->FillAmount(), fill, parts_.fillTime,
                                 [this](float value) { SetFloat(value); })
                        .SetEase(parts_.ease)
                        .SetOwner(*this);
}

void ColorButtonProgressBar::SetFloat(float value) const {
    for (const auto& bar : parts_.progressBars) bar->SetFillAmount(value);
    // At 0.5 the outline is filled to 0.508. At 0.005, below the offset, it is hidden, so an empty
    // ring shows no stray sliver.
    parts_.strokeProgressBar->SetFillAmount(value > parts_.progressOffset ? parts_.progressOffset + value : 0);
}

}  // namespace quillon
