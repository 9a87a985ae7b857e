/*
 * Holds the defaults for how the field changes colour and for the hint's outline, plus a duration
 * and ease pair that starts at zero time and linear.
 */
#pragma once

#include "engine/core/Time.h"
#include "engine/core/geometry/Color.h"
#include "engine/motion/Ease.h"
#include "game/Theme/Look.h"

namespace quillon {

struct AnimationConfig {
    Seconds duration{};
    Ease ease = Ease::Linear;
};

struct FieldConfig {
    Seconds colorChangeAnimationDurationSec = 0.25s;
    Color hintOutlineColor = theme::colors::Coral;
    Ease colorChangeEase = Ease::OutQuad;
};

}  // namespace quillon
