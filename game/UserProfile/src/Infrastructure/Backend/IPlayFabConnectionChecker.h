#pragma once

#include "engine/tasks/Task.h"

namespace quillon {

class IPlayFabConnectionChecker {
public:
    virtual ~IPlayFabConnectionChecker() = default;

    /// Whether the backend answers. Never fails.
    virtual Task<bool> PingPlayFabWithServerTime() = 0;
};

}  // namespace quillon
