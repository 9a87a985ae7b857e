#include "engine/motion/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace quillon {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// Dips a tenth of the way below its start.
float Back(float t) {
    constexpr float Pull = 1.70158F;
    return t * t * ((Pull + 1) * t - Pull);
}

float Expo(float t) {
    return (std::exp2(10 * t) - 1) / 1023;
}

/// Three hops, each twice as long and four times as high as the one before, and half of a fourth.
float Bounce(float t) {
    float reach = 1 / 22.0F;
    float height = 1 / 64.0F;
    for (; t > 2 * reach && height < 1; reach *= 2, height *= 4) t -= 2 * reach;
    const float fromTop = t / reach - 1;
    return height * (1 - fromTop * fromTop);
}

/// The `In` form of each family, in the order of `Ease`.
constexpr std::array<float (*)(float), 10> Families{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    Expo,
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return Expo(t) * std::cos((1 - t) * 2 * Pi / 0.3F); },
    Back,
    Bounce,
};

}  // namespace

float Evaluate(Ease ease, float fraction) {
    if (fraction <= 0) return 0;
    if (fraction >= 1) return 1;
    if (ease == Ease::Linear) return fraction;

    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto in = Families.at(index / 3);
    switch (index % 3) {
        case 0: return in(fraction);
        case 1: return 1 - in(1 - fraction);
        default: return fraction < 0.5F ? in(2 * fraction) / 2 : 1 - in(2 - 2 * fraction) / 2;
    }
}

}  // namespace quillon
