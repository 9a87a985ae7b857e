#pragma once

#include "engine/core/Time.h"
#include "engine/core/geometry/Geometry.h"
#include "engine/motion/Ease.h"

namespace quillon {

struct BaseHandPointerConfig {
    /// How long the static hand holds in each half of its cycle.
    float fingerHoldDurationInSeconds = 1.5F;
    /// The pause at the start of each cycle, and before the static hand's second hold.
    int handStartDelayTimeInMilliseconds = 550;
    /// Of the movable hand's travel.
    Ease ease = Ease::InSine;
    float repeatDelayInSeconds = 0;
};

struct MovableHandAnimationConfig : BaseHandPointerConfig {
    float moveDurationInSeconds = 1.2F;
    float polyInsertDurationInSeconds = 0.5F;
    /// The scale of the piece's copy at the end of its travel, and once it has sunk into its place.
    Vec2 upToMoveScale{1.1F};
    Vec2 insertedScale{1};
    /// The copy's opacity as it sets out.
    float polyAlpha = 0.7F;
};

struct StaticHandPointerConfig : BaseHandPointerConfig {
    /// How long a reminder lets the player idle before it shows the hand again.
    float reloadTimeInSeconds = 8;
};

}  // namespace quillon
