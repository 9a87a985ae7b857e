#pragma once

#include <stdexcept>
#include <string>

namespace quillon {

/// A backend call that failed. The message never holds a ticket or a custom id.
class BackendError : public std::runtime_error {
public:
    enum class Kind {
        NoConnection,   ///< no answer came; a write may or may not have been made
        ServerFault,    ///< the backend failed, or its answer made no sense; the same doubt holds
        NotAuthorised,  ///< no valid ticket, or another player's data
        Refused,        ///< the request itself is wrong, and nothing was changed
    };

    BackendError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

    Kind GetKind() const { return kind_; }
    bool IsNoConnection() const { return kind_ == Kind::NoConnection; }

private:
    Kind kind_;
};

}  // namespace quillon
