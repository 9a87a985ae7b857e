/*
 * Shows, hides and animates one badge through the scale of its node and the alpha of its canvas
 * group. SetShown, PunchIn and ShrinkOut share one sequence handle. Each kills what the handle
 * holds before it starts, so two animations don't pull at the same badge.
 */
#include "game/Lobby/src/Feature/Improve/ProgressItemRewardView.h"

#include <fmt/format.h>

#include "engine/motion/Sequence.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/text/Text.h"
#include "game/Lobby/src/Feature/Improve/ProgressItemViewConfig.h"

namespace quillon {

void ProgressItemRewardView::SetShown(bool shown) {
    sequence_.Kill();
    parts_.rect->SetScale(1);
    parts_.canvasGroup->SetAlpha(shown ? 1 : 0);
}

bool ProgressItemRewardView::IsShown() const {
    // A badge partway through a fade counts as shown.
    return parts_.canvasGroup->Alpha() > 0;
}

void ProgressItemRewardView::SetAmount(int amount) const {
    if (parts_.amountText) parts_.amountText->SetText(fmt::format("+{}", amount));
}

Tween ProgressItemRewardView::PunchIn(const ProgressItemViewConfig& config) {
    sequence_.Kill();
    // The punch is added to the current scale, so a badge that ShrinkOut left at 0.3 has to return
    // to 1 first.
    parts_.rect->SetScale(1);
    const Seconds duration = config.completeAnimationDuration;
    sequence_ = Sequence(*this)
                    .Append(tween::PunchScale(*parts_.rect, config.fadeInPunchForce, duration, 10, 1))
                    .Join(tween::Fade(*parts_.canvasGroup, 1, duration).From(0));
    return sequence_;
}

Tween ProgressItemRewardView::ShrinkOut(const ProgressItemViewConfig& config) {
    sequence_.Kill();
    const Seconds duration = config.completeAnimationDuration;
    sequence_ = Sequence(*this)
                    .Append(tween::Scale(*parts_.rect, config.fadeOutScale, duration))
                    .Join(tween::Fade(*parts_.canvasGroup, 0, duration).From(1));
    return sequence_;
}

}  // namespace quillon
