#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Time.h"

namespace quillon {

/// "2024-03-09T17:05:00Z", with as much of a fraction of a second as there is.
std::string FormatIso8601(UtcTime time);

/// Reads "2024-03-09", optionally with "T17:05", seconds, a fraction, and "Z" or an offset such as "+02:00".
/// A time with no zone counts as UTC. Nothing for any other text, or a day that does not exist.
std::optional<UtcTime> ParseIso8601(std::string_view text);

/// "Sat, 09 Mar 2024 17:05:00 GMT", as in a Date header.
std::string FormatHttpDate(UtcTime time);
std::optional<UtcTime> ParseHttpDate(std::string_view text);

/// "03/09/2024 17:05:00": month, day, year and a 24-hour time, with no zone. The reading takes no fraction.
std::string FormatGeneralDateTime(UtcTime time);
std::optional<UtcTime> ParseGeneralDateTime(std::string_view text);

}  // namespace quillon
