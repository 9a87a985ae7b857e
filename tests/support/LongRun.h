#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace quillon {

/// How far a test that can run long goes: the number in the environment variable `QUILLON_<name>`, or `quick`,
/// which is what `./check` runs. A long run is the same test with a bigger number:
///
///     QUILLON_KILLS=300 build/release/bin/journeys_tests --gtest_filter='Killed*'
inline int LongRun(const std::string& name, int quick) {
    const std::string variable = "QUILLON_" + name;
    const char* value = std::getenv(variable.c_str());
    if (!value || !*value) return quick;
    char* end = nullptr;
    const long count = std::strtol(value, &end, 10);
    if (*end != '\0' || count <= 0 || count >= 100'000'000) {
        throw std::invalid_argument(variable + " must be a whole number from 1, not \"" + value + "\"");
    }
    return static_cast<int>(count);
}

}  // namespace quillon
