#pragma once

#include "engine/core/Time.h"
#include "engine/core/geometry/Geometry.h"
#include "engine/motion/Ease.h"

namespace quillon {

/// How pieces move.
struct PolySettings {
    /// The move that follows a release.
    Seconds snapAnimationTime = 0.18s;
    /// The move back into its slot in the tray.
    Seconds resetAnimationTime = 0.3s;
    /// A hint's move onto the field.
    Seconds autoPolyMoveAnimationTime = 0.45s;
    /// Makes a piece's cells as large as the field's.
    Vec2 takenScale{2};
    /// How far above the pointer a piece rides, as a share of the screen's height.
    float takenOffset = 0.01F;
    /// The share of the way to `maxLerpSpeed` by which the speed of following grows in each frame.
    float lerpStep = 0.5F;
    /// Per second.
    float maxLerpSpeed = 80;
    /// How much faster than the pointer a piece rises once it is above the tray.
    float gridMoveMultiplier = 0;
    Ease moveEase = Ease::OutCubic;
};

}  // namespace quillon
