/*
 * Reads the device's wall clock, its steady clock and the local zone's offset through the standard
 * and C libraries.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace quillon {

UtcTime SystemClock::UtcNow() const {
    return std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
}

Seconds SystemClock::Monotonic() const {
    return std::chrono::steady_clock::now() - start_;
}

std::chrono::seconds SystemClock::ZoneOffset(UtcTime at) const {
    const std::time_t time = std::chrono::floor<std::chrono::seconds>(at).time_since_epoch().count();
    std::tm local{};
    // A moment that localtime_r cannot convert counts as UTC.
    return std::chrono::seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

}  // namespace quillon
