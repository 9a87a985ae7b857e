/*
 * Checks a number kept as a Number times ten to the power PowOfTen: its conversions, arithmetic,
 * order, overflow and text. Most checks are rows of a table, each pairing a result with what it
 * has to be.
 */
#include <limits>

#include <gtest/gtest.h>

#include "game/Tarnwell.Core/src/Feature/BigNumberFormatter.h"

namespace quillon {
namespace {

using Big = BigNumber;

TEST(BigNumber, ConvertsAndCalculates) {
    // Powers such as 900 lie far beyond a double's range, so those rows fail if a calculation
    // passes through a plain double. In a row of mixed powers, 5e1 - 2e3 is 50 - 2000 = -1950,
    // hence {-1.95, 3}.
    const std::pair<Big, Big> cases[]{
        {1234, {1.234, 3}},
        {10, {10, 0}},
        {100.0F, {10, 1}},
        {0.5, {0.5, 0}},
        {Big::Validate(10), {1, 1}},
        {Big::Validate({-0.5, 3}), {-0.5, 3}},
        {Big(9, 3) + Big(2, 3), {1.1, 4}},
        {Big(5, 1) - Big(2, 3), {-1.95, 3}},
        {Big(1, 3) - Big(5, 2), {5, 2}},
        {Big(1, 3) - Big(1, 3), {0, 0}},
        {Big(1, 900) + 1, {1, 900}},
        {Big(4, 3) * Big(5, 3), {2, 7}},
        {Big(2, 1) * Big(3, 6), {6, 7}},
        {Big(2, 900) * 3, {6, 900}},
        {Big(6, 5) / Big(2, 2), {3, 3}},
        {Big(6, 2) / Big(2, 4), {0.03, 0}},
        {Big(6, 900) / 2, {3, 900}},
        {Big::Pow(Big(2, 1), 3), {8, 3}},
        {Big::Pow(Big(2, 1), 0), {2, 1}},
    };
    for (const auto& [got, expected] : cases) {
        // Compared field by field, because 10 as {10, 0} and as {1, 1} are equal in value yet
        // differ in form. The fraction gets a tolerance for rounding, the power none.
        EXPECT_NEAR(got.Number, expected.Number, 1e-9) << expected.ToString();
        EXPECT_EQ(got.PowOfTen, expected.PowOfTen) << expected.ToString();
    }
}

TEST(BigNumber, EqualNumbersAreNeitherLessNorGreater) {
    EXPECT_FALSE(Big(10) > Big(1, 1));
    EXPECT_FALSE(Big(10) < Big(1, 1));
    // 1000 against 900, then 2000 against 3000: neither the fraction nor the power alone gives the
    // order.
    EXPECT_TRUE(Big(1, 3) > Big(9, 2));
    EXPECT_TRUE(Big(2, 3) < Big(30, 2));
}

TEST(BigNumber, IsNeverInfinite) {
    EXPECT_THROW(Big{std::numeric_limits<double>::infinity()}, std::overflow_error);
    EXPECT_THROW(Big{std::numeric_limits<float>::infinity()}, std::overflow_error);
    EXPECT_THROW(Big(1) / Big(0), std::overflow_error);
}

TEST(BigNumber, IsWrittenWithItsSuffix) {
    const BigNumberFormatter formatter;
    // Letter pairs start at 10^15 and change every three powers. "az" is the 26th, from 10^90, so
    // 10^92 reads 100.00az and 10^93 starts "ba". "zz" is the 676th, at 15 + 675 * 3 = 2040;
    // beyond its range the power is written out.
    const std::pair<Big, std::string> cases[]{
        {999, "999"},          {1234, "1,234"},      {{1.5, 4}, "15.00K"},  {{1.5, 6}, "1.50M"},
        {{1, 11}, "100.00B"},  {{1, 14}, "100.00T"}, {{1, 15}, "1.00aa"},   {{1, 18}, "1.00ab"},
        {{1, 92}, "100.00az"}, {{1, 93}, "1.00ba"},  {{1, 2040}, "1.00zz"}, {{1, 2044}, "10.00e2043"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(formatter.Format(number), text);
    EXPECT_EQ(formatter.FormatToLower(12.7), "12");
    EXPECT_EQ(formatter.FormatToBigger(12.2), "13");
}

}  // namespace
}  // namespace quillon
