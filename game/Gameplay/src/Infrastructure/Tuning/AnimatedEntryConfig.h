#pragma once

#include "engine/core/Time.h"
#include "engine/core/geometry/Geometry.h"
#include "engine/motion/Ease.h"

namespace quillon {

/// How the parts of the puzzle screen come and go.
struct AnimatedEntryConfig {
    Seconds gridEntryDuration = 0.4s;
    Seconds polyEntryDuration = 0.25s;
    Seconds colorEntryDuration = 0.25s;
    Seconds bottomPanelEntryDuration = 0.3s;
    Seconds topPanelEntryDuration = 0.3s;

    /// From one piece, or one button, to the next.
    Seconds polySequenceDelay = 0.03s;
    Seconds colorButtonSequenceDelay = 0.04s;

    Seconds gridShowDelay = 0.1s;
    Seconds tableShowDelay = 0.3s;
    Seconds bottomPanelShowDelay = 0.35s;
    Seconds topPanelShowDelay = 0.1s;

    Ease topPanelEase = Ease::OutBack;
    Ease gridEase = Ease::OutCubic;
    Ease polyEase = Ease::OutBack;
    /// The colour buttons' too.
    Ease bottomPanelEase = Ease::OutBack;

    Seconds exitDuration = 0.25s;
    Ease exitEase = Ease::InQuad;
    Vec2 exitScale{0.85F};
    float exitFade = 0;
};

}  // namespace quillon
