#pragma once

#include "engine/motion/Tween.h"
#include "game/CurrencyAnimator/src/Infrastructure/AnimationRun.h"

namespace quillon {

/// The tween of one step, without its delay. Empty when the step's part or callback is missing.
/// The step must outlive it: a text is read when its step starts.
Tween GetAnimation(const BaseAnimationConfig& step, const IScriptableAnimatedItem& item, const AnimationRun& run);

}  // namespace quillon
