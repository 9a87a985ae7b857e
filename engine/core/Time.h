#pragma once

#include <chrono>

namespace quillon {

using namespace std::chrono_literals;

/// Any length of time: `0.3s` and `200ms` both convert.
using Seconds = std::chrono::duration<double>;

/// A moment in UTC. Microseconds, so that the years 1 to 9999 fit.
using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

/// A reading of a calendar and a wall clock, with no zone.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

}  // namespace quillon
