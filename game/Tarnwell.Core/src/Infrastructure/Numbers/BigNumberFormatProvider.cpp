/*
 * Writes a big number as a short mantissa followed by a suffix for its power. `Format` scales the
 * mantissa by what the suffix leaves over, so both functions must group powers by three alike.
 */
#include "game/Tarnwell.Core/src/Infrastructure/Numbers/BigNumberFormatProvider.h"

#include <cmath>
#include <string_view>

#include <fmt/format.h>

namespace quillon::BigNumberFormatProvider {
namespace {

constexpr int FirstPowerWithSuffix = 4;
constexpr std::string_view NamedSuffixes = "KMBT";
constexpr std::string_view Alphabet = "abcdefghijklmnopqrstuvwxyz";

}  // namespace

std::string Format(NumberFormat format, std::optional<BigNumber> bigNumber) {
    if (!bigNumber) return "0";
    const auto [number, power] = *bigNumber;
    // 1.5*10^4 is shown as 15 with "K", and 1.5*10^6 as 1.5 with "M".
    const int shown = power < FirstPowerWithSuffix ? power : power % 3;
    return FormatNumber(number * std::pow(10.0, shown), format) + GetStringRepresentationByPow(power);
}

std::string GetStringRepresentationByPow(int pow) {
    if (pow < FirstPowerWithSuffix) return {};
    const std::size_t step = pow / 3 - 1;
    if (step < NamedSuffixes.size()) return {NamedSuffixes[step]};
    // Counts on in base 26: power 15 gives pair 0, "aa", and power 93 gives pair 26, "ba".
    const std::size_t pair = step - NamedSuffixes.size();
    if (pair >= Alphabet.size() * Alphabet.size()) return fmt::format("e{}", pow - pow % 3);
    return {Alphabet[pair / Alphabet.size()], Alphabet[pair % Alphabet.size()]};
}

}  // namespace quillon::BigNumberFormatProvider
