#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Time.h"

namespace quillon {

/// "Sat, 07 Mar 2026 09:00:00 GMT", the form of a `Date` header.
std::string FormatHttpDate(UtcTime time);

/// Reads exactly that form.
std::optional<UtcTime> ParseHttpDate(std::string_view text);

}  // namespace quillon
