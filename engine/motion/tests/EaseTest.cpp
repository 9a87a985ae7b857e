/*
 * Checks the easing functions at known points and for jumps, then checks how a curve is sampled
 * at, between and beyond its keys.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "engine/motion/Curve.h"
#include "engine/motion/Ease.h"

namespace quillon {
namespace {

TEST(Ease, HasItsWellKnownValues) {
    const std::tuple<Ease, float, float> cases[]{
        {Ease::Linear, 0.3F, 0.3F},         {Ease::InSine, 0.5F, 0.2929F},    {Ease::OutQuad, 0.5F, 0.75F},
        {Ease::InOutCubic, 0.25F, 0.0625F}, {Ease::InQuart, 0.5F, 0.0625F},   {Ease::InOutQuint, 0.75F, 0.9844F},
        {Ease::OutExpo, 0.5F, 0.9697F},     {Ease::InCirc, 0.6F, 0.2F},       {Ease::OutElastic, 0.15F, 1.353F},
        {Ease::OutBack, 0.58F, 1.1F},       {Ease::OutBounce, 0.5F, 0.7656F}, {Ease::OutBounce, 0.9F, 0.9881F},
    };
    // The expected values are rounded to about four digits, hence the tolerance.
    for (const auto& [ease, time, expected] : cases) {
        EXPECT_NEAR(Evaluate(ease, time), expected, 0.001) << static_cast<int>(ease);
    }
}

TEST(Ease, NeverJumps) {
    // An ease declared after InOutBounce would not be covered.
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const auto at = [index](int step) { return Evaluate(static_cast<Ease>(index), step / 10000.0F); };
        // Steps of 0.0001 with a bound of 0.02 allow a slope of up to 200.
        for (int step = 0; step < 10000; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.02) << index << " at " << step;
    }
}

TEST(Curve, PassesThroughItsKeysAndHoldsBeyondThem) {
    // Two keys share time 2, and the later one counts there. At 3, InQuad is a quarter of the way
    // from 50 to 0, so 37.5.
    const Curve curve{{1, 10}, {2, 20, Ease::Linear}, {2, 50}, {4, 0, Ease::InQuad}};
    const std::pair<float, float> cases[]{{0, 10}, {1.5F, 15}, {2, 50}, {3, 37.5F}, {9, 0}};
    for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(Sample(curve, time), value) << time;
}

}  // namespace
}  // namespace quillon
