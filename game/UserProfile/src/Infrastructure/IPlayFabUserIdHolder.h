#pragma once

#include <optional>
#include <string>

namespace quillon {

class IPlayFabUserIdHolder {
public:
    virtual ~IPlayFabUserIdHolder() = default;

    /// The backend's id of the player; nothing until a sign-in has succeeded.
    virtual std::optional<std::string> UserId() const = 0;
};

}  // namespace quillon
