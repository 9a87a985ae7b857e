#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/geometry/Color.h"
#include "engine/motion/Ease.h"

namespace quillon {

/// The value that far along the way, exact at both ends. A bool switches on arrival.
template <class T>
T Interpolate(const T& from, const T& to, float progress) {
    if (progress == 1) return to;
    if constexpr (std::is_same_v<T, bool>) {
        return from;
    } else if constexpr (std::is_same_v<T, Color>) {
        return from == to ? to : Lerp(from, to, progress);
    } else {
        return from + (to - from) * progress;
    }
}

/// A value at a moment, and the pace at which it is reached from the key before.
template <class T, class Time = Seconds>
struct Keyframe {
    Time time{};
    T value{};
    Ease ease = Ease::InOutSine;
};

/// The keys are in order of time, and there is at least one. The first and the last hold beyond their times.
template <class T, class Time>
T Sample(const std::vector<Keyframe<T, Time>>& keys, std::type_identity_t<Time> time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T, Time>::time);
    if (next == keys.begin()) return next->value;
    const auto& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    const auto fraction = static_cast<float>((time - last.time) / (next->time - last.time));
    return Interpolate(last.value, next->value, Evaluate(next->ease, fraction));
}

/// A function drawn through points, read with `Sample`: `Curve{{0, 0}, {0.7F, 1.1F}, {1, 1}}`.
using Curve = std::vector<Keyframe<float, float>>;

}  // namespace quillon
