#pragma once

#include "engine/core/Time.h"
#include "engine/motion/Spline.h"

namespace quillon {

enum class LookAtMode {
    None,
    Forward,          ///< the node's right side leads
    SplineExtraData,  ///< it turns as the spline's points are turned
};

enum class TravelMode { Once, Loop, PingPong };

/// Moves its node along a spline, in game time. After a single journey it leaves the node to others.
class SplineWalker final : public Component {
public:
    struct Journey {
        Handle<Spline> spline;
        Seconds travelTime = 1s;
        LookAtMode lookAtMode = LookAtMode::None;
        TravelMode travelMode = TravelMode::Once;
    };

    /// Sets out from the spline's start, in place of any journey under way.
    void Walk(Journey journey);

    /// Goes on by that much time. Each update does so by itself.
    void Advance(Seconds time);

private:
    void Update() override;

    Journey journey_;
    Seconds travelled_{};
};

}  // namespace quillon
