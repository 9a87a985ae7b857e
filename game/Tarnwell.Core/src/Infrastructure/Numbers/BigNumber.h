#pragma once

#include <concepts>
#include <string>

namespace quillon {

/// `Number` times ten to the power `PowOfTen`, for amounts that outgrow a double. Whatever would make it infinite,
/// such as dividing by zero, throws `std::overflow_error`.
struct BigNumber {
    /// The greatest power of ten that is ever formed in one step.
    static constexpr int MaxPow = 200;

    BigNumber() = default;
    BigNumber(double number, int powOfTen) : Number(number), PowOfTen(powOfTen) {}

    // These give a mantissa above 1 and up to 10; a value of 1 or less is left as it is.
    BigNumber(double value);
    BigNumber(float value);
    BigNumber(std::integral auto value) : BigNumber(static_cast<double>(value)) {}
    static BigNumber Get(double value) { return value; }

    /// With its mantissa from 1 to below 10, as far as the power need not fall below 0. A negative one is left alone.
    static BigNumber Validate(BigNumber bigNumber);
    /// The operand divided by ten to that power.
    static double GetSafeOperand(double operand, int powDiff);
    /// For a power of 1 or less, `a` itself.
    static BigNumber Pow(BigNumber a, int pow);

    friend BigNumber operator+(BigNumber a, BigNumber b);
    friend BigNumber operator-(BigNumber a, BigNumber b);
    friend BigNumber operator*(BigNumber a, BigNumber b);
    friend BigNumber operator/(BigNumber a, BigNumber b);
    /// The powers decide, and at equal powers the mantissas.
    friend bool operator<(BigNumber a, BigNumber b);
    friend bool operator>(BigNumber a, BigNumber b) { return b < a; }

    /// "1.5*10^6"
    std::string ToString() const;

    double Number = 0;
    int PowOfTen = 0;
};

}  // namespace quillon
