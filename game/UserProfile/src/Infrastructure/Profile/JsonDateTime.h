#pragma once

#include <cstdint>

#include "engine/core/Time.h"
#include "engine/json/Record.h"

namespace quillon {

/// A moment as the save data holds it.
struct JsonDateTime {
    /// A Windows file time: units of 100 ns since 1601-01-01 UTC.
    std::int64_t value = 0;

    static constexpr JsonDateTime From(UtcTime time) { return {(time - Epoch).count() * UnitsPerMicrosecond}; }
    /// `IClock::ToLocal` makes a local date of it.
    constexpr UtcTime ToUtc() const { return Epoch + std::chrono::microseconds(value / UnitsPerMicrosecond); }

    bool operator==(const JsonDateTime&) const = default;

private:
    static constexpr UtcTime Epoch = std::chrono::sys_days(1601y / 1 / 1);
    static constexpr std::int64_t UnitsPerMicrosecond = 10;
};
BOOST_DESCRIBE_STRUCT(JsonDateTime, (), (value))

}  // namespace quillon
