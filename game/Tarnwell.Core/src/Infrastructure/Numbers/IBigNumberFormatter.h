#pragma once

#include <string>

#include "game/Tarnwell.Core/src/Infrastructure/Numbers/BigNumber.h"

namespace quillon {

/// Writes amounts briefly: "999", "1,234", "15.00K", "1.50M", and after "B" and "T" with "aa", "ab" and so on.
class IBigNumberFormatter {
public:
    virtual ~IBigNumberFormatter() = default;

    virtual std::string Format(BigNumber bigNumber) const = 0;
    /// These first round the amount down, or up, to a whole number.
    virtual std::string FormatToLower(BigNumber bigNumber) const = 0;
    virtual std::string FormatToBigger(BigNumber bigNumber) const = 0;
};

}  // namespace quillon
