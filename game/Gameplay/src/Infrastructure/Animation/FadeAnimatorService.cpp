/*
 * Builds the tweens that scale and fade a view in and out, and switches its input off while they
 * run.
 */
#include "game/Gameplay/src/Infrastructure/Animation/FadeAnimatorService.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/CanvasGroup.h"

namespace quillon::FadeAnimatorService {
namespace {

Tween ScaleAndFade(const IAnimatedView& view, Seconds duration, Ease ease, float alpha, Vec2 scale) {
    // `Join` starts the fade together with the scale, so the sequence lasts one `duration`, not
    // two.
    return Sequence(view.AnimatedTransform())
        .Append(tween::Scale(view.AnimatedTransform(), scale, duration).SetEase(ease))
        .Join(tween::Fade(view.AnimatedCanvasGroup(), alpha, duration));
}

}  // namespace

void PrepareToEntryAnimation(const IAnimatedView& view) {
    view.AnimatedCanvasGroup().SetBlocksRaycasts(false);
    view.AnimatedCanvasGroup().SetAlpha(0);
    view.AnimatedTransform().SetScale(0);
}

Tween AnimateEntry(const IAnimatedView& view, Seconds duration, Ease ease) {
    PrepareToEntryAnimation(view);
    // The callback runs after this call has returned, so it holds a handle to the group and not
    // the `view` reference.
    return ScaleAndFade(view, duration, ease, 1, Vec2(1)).OnComplete([group = Handle(view.AnimatedCanvasGroup())] {
        group->SetBlocksRaycasts(true);
    });
}

Tween AnimateExit(const IAnimatedView& view, Seconds duration, Ease ease, float exitFade, Vec2 exitScale) {
    // Input stops before the first frame of the exit. Nothing else is reset, so the tween starts
    // from the current look.
    view.AnimatedCanvasGroup().SetBlocksRaycasts(false);
    return ScaleAndFade(view, duration, ease, exitFade, exitScale);
}

}  // namespace quillon::FadeAnimatorService
