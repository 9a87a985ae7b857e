#pragma once

#include <string_view>

namespace quillon {

/// Whether a reporting service found all that it needs on this machine.
enum class DependencyStatus { Available = 0, Unavailable = 1 };

constexpr std::string_view ToString(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

}  // namespace quillon
