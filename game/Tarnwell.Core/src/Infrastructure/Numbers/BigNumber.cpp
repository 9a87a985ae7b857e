/*
 * Does arithmetic on a mantissa and a power of ten kept apart. Operands are first brought to
 * nearby powers, then their mantissas are combined as doubles, and the result is normalised again
 * by `Validate`.
 */
#include "game/Tarnwell.Core/src/Infrastructure/Numbers/BigNumber.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace quillon {
namespace {

void RequireFinite(double value) {
    if (std::isinf(value)) throw std::overflow_error("A big number cannot be infinite");
}

BigNumber Normalised(std::floating_point auto value) {
    // Must come before the loop, which would never end for infinity. 1000 becomes 10*10^2, as the
    // loop stops once a tenth is no longer above 1.
    RequireFinite(value);
    int power = 0;
    for (; value / 10 > 1; ++power) value /= 10;
    return {value, power};
}

BigNumber Validated(double mantissa, int power) {
    const BigNumber plain = mantissa;
    return BigNumber::Validate({plain.Number, power + plain.PowOfTen});
}

/// Brings the power of the lesser operand up to that of the other, or by `MaxPow` if that is less, so that its
/// mantissa does not vanish from a product or a quotient.
void BringCloser(BigNumber& a, BigNumber& b) {
    const int rise = std::min(std::abs(a.PowOfTen - b.PowOfTen), BigNumber::MaxPow);
    BigNumber& lesser = a.PowOfTen < b.PowOfTen ? a : b;
    lesser = {BigNumber::GetSafeOperand(lesser.Number, rise), lesser.PowOfTen + rise};
}

}  // namespace

BigNumber::BigNumber(double value) : BigNumber(Normalised(value)) {}
BigNumber::BigNumber(float value) : BigNumber(Normalised(value)) {}

BigNumber BigNumber::Validate(BigNumber bigNumber) {
    auto& [number, power] = bigNumber;
    RequireFinite(number);
    // Unlike the constructors, this turns a mantissa of 10 into 1 and raises the power. A zero
    // drops to power 0 in the next loop.
    for (; number / 10 >= 1; ++power) number /= 10;
    for (; power > 0 && number >= 0 && number < 1; --power) number *= 10;
    return bigNumber;
}

double BigNumber::GetSafeOperand(double operand, int powDiff) {
    // Goes in steps because ten to a large power is infinite as a double: 450 is divided out as
    // 200, 200 and 50.
    for (; powDiff > MaxPow; powDiff -= MaxPow) operand /= std::pow(10.0, MaxPow);
    return operand / std::pow(10.0, powDiff);
}

BigNumber BigNumber::Pow(BigNumber a, int pow) {
    BigNumber result = a;
    // Multiplies `pow` - 1 times, so the cost grows with the power.
    for (int factors = 1; factors < pow; ++factors) result = result * a;
    return result;
}

BigNumber operator+(BigNumber a, BigNumber b) {
    const int power = std::max(a.PowOfTen, b.PowOfTen);
    // 1.5*10^6 + 5*10^5 becomes 1.5 + 0.5 at power 6, which is 2*10^6.
    const auto scaled = [power](BigNumber x) { return BigNumber::GetSafeOperand(x.Number, power - x.PowOfTen); };
    return BigNumber::Validate({scaled(a) + scaled(b), power});
}

BigNumber operator-(BigNumber a, BigNumber b) {
    return a + BigNumber(-b.Number, b.PowOfTen);
}

BigNumber operator*(BigNumber a, BigNumber b) {
    // 2*10^5 times 3*10^2 becomes 2 times 0.003 at power 5 each; 0.006*10^10 is then normalised to
    // 6*10^7.
    BringCloser(a, b);
    return Validated(a.Number * b.Number, a.PowOfTen + b.PowOfTen);
}

BigNumber operator/(BigNumber a, BigNumber b) {
    BringCloser(a, b);
    return Validated(a.Number / b.Number, a.PowOfTen - b.PowOfTen);
}

bool operator<(BigNumber a, BigNumber b) {
    // Without this, 10*10^2 would count as less than 1*10^3, though they are equal.
    a = BigNumber::Validate(a);
    b = BigNumber::Validate(b);
    return a.PowOfTen == b.PowOfTen ? a.Number < b.Number : a.PowOfTen < b.PowOfTen;
}

std::string BigNumber::ToString() const {
    return fmt::format("{}*10^{}", Number, PowOfTen);
}

}  // namespace quillon
