/*
 * Writes numbers as decimal text, rounded to the most decimals allowed, with spare zeros cut and
 * thousands grouped on request.
 */
#include "engine/core/NumberFormats.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace quillon {
namespace {

double Read(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

std::string FormatNumber(double value, NumberFormat format) {
    const double scale = std::pow(10.0, format.mostDecimals);
    if (!std::isfinite(value * scale)) return fmt::format("{}", value);
    // Fifteen digits hide binary noise before the rounding: 1.005 times 100 is 100.49999999999999,
    // which becomes 100.5, then 101, and so 1.01.
    const double rounded = std::round(Read(fmt::format("{:.15g}", std::abs(value) * scale))) / scale;

    std::string text = fmt::format("{:.{}f}", rounded, format.mostDecimals);
    const std::size_t point = std::min(text.find('.'), text.size());
    while (text.size() > point + 1 + format.leastDecimals && text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    for (std::size_t group = point; format.grouped && group > 3; group -= 3) text.insert(group - 3, ",");
    // The sign was set aside for the rounding and returns only if something is left: -0.001 at two
    // decimals gets no minus.
    return value < 0 && rounded != 0 ? "-" + text : text;
}

std::string FormatNumber(float value, NumberFormat format) {
    return FormatNumber(AsWritten(value), format);
}

double AsWritten(float value) {
    return Read(fmt::format("{}", value));
}

}  // namespace quillon
