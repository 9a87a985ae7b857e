#pragma once

#include <cstdint>

namespace quillon {

/// The pace of a change. `In` starts slowly, `Out` ends slowly; `Back` and `Elastic` overshoot.
// clang-format off
enum class Ease : std::uint8_t {
    Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack,    OutBack,    InOutBack,
    InBounce,  OutBounce,  InOutBounce,
};
// clang-format on

/// How far the change has come after a fraction of its time: exactly 0 up to 0, and exactly 1 from 1 on.
float Evaluate(Ease ease, float fraction);

}  // namespace quillon
