#include "app/host/Ending.h"

#include <cstdlib>
#include <cstring>

#include <sys/uio.h>
#include <unistd.h>

namespace quillon {
namespace {

/// The message of `failure`, which lives as long as it does. Rethrowing allocates nothing of ours: the runtime falls
/// back on its own reserve when memory has run out.
const char* WhatOf(const std::exception_ptr& failure) noexcept {
    if (!failure) return "terminated";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

[[noreturn]] void EndInOneLine() {
    SayFailure(std::current_exception());
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

void SayFailure(const std::exception_ptr& failure) noexcept {
    constexpr char Name[] = "quillon-host: ";
    const char* message = WhatOf(failure);
    // One write, so that the line comes whole even if another thread writes meanwhile.
    iovec line[] = {{.iov_base = const_cast<char*>(Name), .iov_len = sizeof Name - 1},
                    {.iov_base = const_cast<char*>(message), .iov_len = std::strlen(message)},
                    {.iov_base = const_cast<char*>("\n"), .iov_len = 1}};
    [[maybe_unused]] const auto written = writev(STDERR_FILENO, line, 3);
}

void EndTerminationsInOneLine() {
    std::set_terminate(EndInOneLine);
}

}  // namespace quillon
