/*
 * Turns numbers and durations into short text for display.
 */
#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/core/formats/NumberFormats.h"

namespace quillon::MiscellaneousHelpers {

/// "1,234.50"
inline std::string FormatDecimalNumber(float input) {
    return FormatNumber(input, {.leastDecimals = 2, .grouped = true});
}

/// "1,234"
inline std::string FormatWholeNumber(int input) {
    return FormatNumber(static_cast<double>(input), {.grouped = true});
}

/// Of minutes: "59 min", "1 hour", "2 hours".
inline std::string FormatDuration(int amount) {
    // Whole hours only, with the remaining minutes dropped: 119 gives "1 hour" and 150 gives "2
    // hours". "1 hour" is a case of its own because of the singular.
    if (amount < 60) return fmt::format("{} min", amount);
    return amount < 120 ? "1 hour" : fmt::format("{} hours", amount / 60);
}

}  // namespace quillon::MiscellaneousHelpers
