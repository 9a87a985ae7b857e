#pragma once

#include "engine/core/Time.h"
#include "engine/core/geometry/Color.h"
#include "engine/core/geometry/Geometry.h"
#include "engine/render/ShapeStyle.h"
#include "game/Theme/Look.h"

namespace quillon {

/// The looks of a level strip's segments, and the pace of their reward badges.
struct ProgressItemViewConfig {
    struct Look {
        Corners radius;
        Color color;
    };

    static constexpr float Round = Corners::Round;
    static constexpr Corners LeftEnd{Round, 0, 0, Round};
    static constexpr Corners RightEnd{0, Round, Round, 0};

    Look leftFilled{LeftEnd, theme::colors::Teal};
    Look centerFilled{0, theme::colors::Teal};
    Look rightFilled{RightEnd, theme::colors::Teal};
    Look leftUnfilled{LeftEnd, theme::colors::Well};
    Look centerUnfilled{0, theme::colors::Well};
    Look rightUnfilled{RightEnd, theme::colors::Well};
    Look singleUnfilled{Round, theme::colors::Well};
    Look singleFilled{Round, theme::colors::Teal};
    Seconds completeAnimationDuration = 0.45s;
    /// Added to the received badge's scale at the height of its punch.
    Vec2 fadeInPunchForce{0.45F, 0.45F};
    /// What the unreceived badge shrinks to.
    Vec2 fadeOutScale{0.3F, 0.3F};
};

}  // namespace quillon
