#pragma once

#include <exception>

namespace quillon {

/// Says that the host's own work failed: "quillon-host: " and the failure's message, in one line on stderr, written at
/// once and allocating nothing, since what ran out may be memory.
void SayFailure(const std::exception_ptr& failure) noexcept;

/// From here on, what would abort the host through `std::terminate`, such as an exception that escapes a destructor, a
/// thread or another function that may not throw, ends it as a failure of its own work does: with one line on stderr
/// and status 1. It ends at once and runs no destructor, since nothing can be trusted to work after that.
void EndTerminationsInOneLine();

}  // namespace quillon
