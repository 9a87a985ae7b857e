#pragma once

#include <string>

namespace quillon {

/// How a number is written, always with a point and whatever the player's language.
struct NumberFormat {
    int leastDecimals = 0;
    /// Halves are rounded away from zero; zeros beyond `leastDecimals` are dropped.
    int mostDecimals = leastDecimals;
    /// With a comma between the thousands.
    bool grouped = false;
};

/// A number is rounded as it reads in decimal, so that 1.005 gives 1.01.
std::string FormatNumber(double value, NumberFormat format);
std::string FormatNumber(float value, NumberFormat format);

/// The double that reads as this float does: 0.1F gives 0.1, not 0.10000000149.
double AsWritten(float value);

}  // namespace quillon
