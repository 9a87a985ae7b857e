#pragma once

#include "engine/motion/Sequence.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Node.h"

namespace quillon {

/// The move that one piece is making. A new one takes the place of the one before, which then never completes.
class PolyHolderAnimator {
public:
    /// `position` is an anchored one with `anchorMove`, else in the world.
    Tween AnimateMoveAsync(bool anchorMove, Node& polyRect, Vec2 position, Seconds time, Vec2 toScale, Ease ease) {
        KillCurrent();
        const auto move = anchorMove ? tween::MoveAnchored : tween::Move;
        snapBackAnimation_ = Sequence(polyRect)
                                 .Append(move(polyRect, position, time).SetEase(ease))
                                 .Join(tween::Scale(polyRect, toScale, time).SetEase(ease));
        return snapBackAnimation_;
    }

    void KillCurrent() const { snapBackAnimation_.Kill(); }

private:
    Tween snapBackAnimation_;
};

}  // namespace quillon
