#pragma once

#include "engine/core/geometry/Geometry.h"
#include "engine/motion/Tween.h"
#include "game/Gameplay/src/Infrastructure/Animation/IAnimatedView.h"

/// The one way in which parts of the puzzle screen come and go. A part takes input only between the two.
namespace quillon::FadeAnimatorService {

void PrepareToEntryAnimation(const IAnimatedView& view);
/// The ease bends only the scale, here and in `AnimateExit`.
Tween AnimateEntry(const IAnimatedView& view, Seconds duration, Ease ease);
Tween AnimateExit(const IAnimatedView& view, Seconds duration, Ease ease, float exitFade, Vec2 exitScale);

}  // namespace quillon::FadeAnimatorService
