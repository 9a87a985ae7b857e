#pragma once

#include <exception>

namespace quillon {

/// Thrown into whoever awaits work that was called off. It is no failure, and is never logged.
class OperationCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was cancelled"; }
};

}  // namespace quillon
