/*
 * Formats a number by rounding its size at the last decimal allowed, then editing the text: spare
 * zeros, commas, sign.
 */
#include "engine/core/formats/NumberFormats.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/formats/ParseNumber.h"

namespace quillon {
std::string FormatNumber(double value, NumberFormat format) {
    const double scale = std::pow(10.0, format.mostDecimals);
    // Infinities, NaN and values too large to scale skip the rounding and the grouping.
    if (!std::isfinite(value * scale)) return fmt::format("{}", value);
    const double rounded =
        std::round(ParseNumber<double>(fmt::format("{:.15g}", std::abs(value) * scale)).value_or(0)) / scale;

    std::string text = fmt::format("{:.{}f}", rounded, format.mostDecimals);
    // Without a point this is the text's end, so the loop below leaves the zeros of "100" alone.
    const std::size_t point = std::min(text.find('.'), text.size());
    while (text.size() > point + 1 + format.leastDecimals && text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    for (std::size_t group = point; format.grouped && group > 3; group -= 3) text.insert(group - 3, ",");
    return value < 0 && rounded != 0 ? "-" + text : text;
}

std::string FormatNumber(float value, NumberFormat format) {
    return FormatNumber(AsWritten(value), format);
}

// Goes through the shortest text that gives this float, so 0.1F becomes 0.1 and not 0.10000000149.
double AsWritten(float value) {
    return ParseNumber<double>(fmt::format("{}", value)).value_or(value);
}

}  // namespace quillon
