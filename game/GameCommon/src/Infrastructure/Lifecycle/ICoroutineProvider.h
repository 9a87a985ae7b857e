#pragma once

#include <functional>
#include <optional>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace quillon {

/// Runs tasks for services that have no node of their own, until they end or are stopped:
///
///     coroutineProvider_->StartCoroutine([this](CancellationToken token) { return ShowLaterAsync(token); });
class ICoroutineProvider {
public:
    /// Starts a task that heeds the token.
    using Routine = std::function<Task<>(CancellationToken)>;

    virtual ~ICoroutineProvider() = default;

    virtual bool IsInitialized() const = 0;
    /// The routine's handle. Before the game has started and after it has quit, nothing runs and there is none.
    virtual std::optional<CancellationSource> StartCoroutine(const Routine& coroutine) = 0;
    virtual void StopCoroutine(CancellationSource coroutine) = 0;
    virtual void StopAllCoroutine() = 0;
};

}  // namespace quillon
