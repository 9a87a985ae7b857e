/*
 * Turns a colour's fill into the state of its stop and starts the bar's animation on completion.
 * `Setup` comes first, as later updates use the position it stores.
 */
#include "game/Gameplay/src/Feature/Chooser/Slider/ColorSliderView.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Node.h"

namespace quillon {

void ColorSliderView::Setup(ColorNodePosition position, const ColorInfo& info, Node& backgroundParent) {
    nodePosition_ = position;
    colorInfo_ = info;
    parts_.fillRect->SetActive(position != ColorNodePosition::Last);
    parts_.node->SetColor(info.color);
    UpdateState(false, 0);
    parts_.node->SetBackgroundParent(backgroundParent);
}

void ColorSliderView::UpdateState(bool isChosen, float fill) {
    ColorNodeState state = isChosen ? ColorNodeState::Current : ColorNodeState::Empty;
    // Completion outranks selection: a chosen colour is Current at 0.99 and Filled at 1.
    if (fill == 1) {
        state = ColorNodeState::Filled;
        AnimateFill();
    }
    parts_.node->SetState(state, nodePosition_);
}

void ColorSliderView::AnimateFill() {
    // Updates that arrive during the animation must not restart it.
    if (!currentTween_.IsPlaying())
        currentTween_ = tween::Fill(*parts_.sliderImage, 1, parts_.fillTime).SetEase(parts_.fillEase);
}

}  // namespace quillon
