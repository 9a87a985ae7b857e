/*
 * Turns big numbers into text, optionally rounding down or up to whole units first.
 */
#include "game/Tarnwell.Core/src/Feature/BigNumberFormatter.h"

#include <algorithm>
#include <cmath>

#include "game/Tarnwell.Core/src/Infrastructure/Numbers/BigNumberFormatProvider.h"

namespace quillon {
namespace {

// Rounds the full value, not the mantissa: 1.2345 with power 3 scales to 1234.5, floors to 1234
// and comes back as 1.234. The clamp limits the scale; the power itself is returned unchanged.
BigNumber Rounded(BigNumber bigNumber, double (*round)(double)) {
    const double scale = std::pow(10.0, std::clamp(bigNumber.PowOfTen, -BigNumber::MaxPow, BigNumber::MaxPow));
    return {round(bigNumber.Number * scale) / scale, bigNumber.PowOfTen};
}

}  // namespace

std::string BigNumberFormatter::Format(BigNumber bigNumber) const {
    const int power = bigNumber.PowOfTen;
    // Thousands are grouped; from power 4 on at least two decimals are asked for.
    return BigNumberFormatProvider::Format({.leastDecimals = power >= 4 ? 2 : 0, .grouped = power == 3}, bigNumber);
}

std::string BigNumberFormatter::FormatToLower(BigNumber bigNumber) const {
    return Format(Rounded(bigNumber, [](double value) { return std::floor(value); }));
}

std::string BigNumberFormatter::FormatToBigger(BigNumber bigNumber) const {
    return Format(Rounded(bigNumber, [](double value) { return std::ceil(value); }));
}

}  // namespace quillon
