#pragma once

#include <string>
#include <string_view>

#include "engine/motion/Animator.h"

/// The waits have no time-out. They end as cancelled when the animator dies.
namespace quillon::AnimatorHelpers {

inline Task<> WaitForAnimationEnds(Animator& animator, std::string animationName) {
    return animator.WaitForEnd(std::move(animationName));
}

inline Task<> WaitForAnyAnimationEnds(Animator& animator) {
    return animator.WaitForAnyEnd();
}

inline bool IsCurrentAnimation(const Animator& animator, std::string_view animationName) {
    return animator.StateName() == animationName;
}

}  // namespace quillon::AnimatorHelpers
