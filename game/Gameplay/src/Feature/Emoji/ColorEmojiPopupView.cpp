/*
 * Fills in the praise, plays its animation once and raises OnAnimationCompleted at the end. A tap
 * on the background only speeds up the animation, so the popup still ends through that event.
 */
#include "game/Gameplay/src/Feature/Emoji/ColorEmojiPopupView.h"

#include "game/Helpers/src/Infrastructure/AnimatorHelpers.h"

namespace quillon {

void ColorEmojiPopupView::Initialize(const Sprite& sprite, const std::string& text) {
    parts_.image->SetSprite(sprite);
    for (const auto& label : parts_.texts) label->SetText(text);
    // Switched on after the content is set and before PlayAnimation begins to wait for the end.
    parts_.animator->SetEnabled(true);
    PlayAnimation().Detach();
}

void ColorEmojiPopupView::Subscribe() {
    subscriptions_ += CloseBgBtn()->OnClick.Subscribe(this, &ColorEmojiPopupView::AnimationSpeedUp);
}

void ColorEmojiPopupView::AnimationSpeedUp() {
    // One tap is enough, since another would only set the same speed again.
    Unsubscribe();
    parts_.animator->SetFloat(AnimSpeed, AnimationSpeedMultiplier);
}

Task<> ColorEmojiPopupView::PlayAnimation() {
    co_await AnimatorHelpers::WaitForAnyAnimationEnds(*parts_.animator);
    OnAnimationCompleted.Raise();
}

}  // namespace quillon
