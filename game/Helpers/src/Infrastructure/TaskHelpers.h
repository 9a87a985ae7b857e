#pragma once

#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tasks/Task.h"

namespace quillon::TaskHelpers {

/// Lets a task finish with nobody waiting.
inline void Run(Task<> task) {
    std::move(task).Detach();
}

/// Calls the action if there is one. What it throws is logged, and goes no further.
template <class... Parameters, class... Args>
void SafeInvoke(const std::function<void(Parameters...)>& action, Args&&... values) {
    if (action) log::Guard([&] { action(std::forward<Args>(values)...); });
}

}  // namespace quillon::TaskHelpers
