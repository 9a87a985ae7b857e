/*
 * Slides a container to a target and later back to the place noted in `Awake`. Both moves share
 * one tween handle, and each start first stops whatever still runs. On the way back the count
 * shrinks, changes its number while it is smallest and grows again before the container leaves.
 */
#include "game/GameCommon/src/Infrastructure/Views/AnimatedHint.h"

#include <string>

#include "engine/motion/Sequence.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/text/Text.h"

namespace quillon {

void AnimatedHint::Awake() {
    startPos_ = parts_.hintContainer->AnchoredPosition();
    countScale_ = parts_.hintCount->GetNode().Scale();
}

void AnimatedHint::PlayHintAppearing(Vec2 target) {
    StopAnimation();
    hintTween_ = tween::MoveAnchored(*parts_.hintContainer, target, parts_.hintMoveDuration);
}

void AnimatedHint::PlayHintRemoving(int newHintCount) {
    StopAnimation();
    Node& count = parts_.hintCount->GetNode();
    // The steps run one after another. With the default times that is 0.15 s down, 0.15 s up and
    // 0.35 s back, 0.65 s in all.
    hintTween_ = Sequence(*this)
                     .Append(tween::Scale(count, 0.5F, parts_.scaleDuration))
                     .AppendCallback([this, newHintCount] { ShowCount(newHintCount); })
                     .Append(tween::Scale(count, countScale_, parts_.scaleDuration))
                     .Append(tween::MoveAnchored(*parts_.hintContainer, startPos_, parts_.hintMoveDuration));
}

void AnimatedHint::StopAnimation() {
    hintTween_.Kill();
    // A count that is caught half way would stay small for good.
    if (parts_.hintCount) parts_.hintCount->GetNode().SetScale(countScale_);
}

void AnimatedHint::ShowCount(int count) {
    parts_.hintCount->SetText(std::to_string(count));
}

}  // namespace quillon
