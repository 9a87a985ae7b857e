#pragma once

#include <cstddef>
#include <vector>

#include "engine/tasks/Task.h"

// Waits on other tasks. They end inline with the task that decides them, and never stop the work they watch.
namespace quillon {

/// Ends when all have succeeded, or as the first that does not. Read results from the tasks themselves.
Task<> WhenAll(const std::vector<Task<>>& tasks);

/// Ends as the first to end does, with its index.
Task<std::size_t> WhenAny(const std::vector<Task<>>& tasks);

/// Answers whether the task was cancelled, in place of throwing that. Other failures still throw.
Task<bool> WasCancelled(const Task<>& task);

namespace detail {

void EndOnCancellation(TaskState& state, const CancellationToken& token);

/// A second task that ends as `task` does, unless something ends it first.
template <class T>
std::shared_ptr<StateOf<T>> Mirror(const Task<T>& task) {
    auto mirror = std::make_shared<StateOf<T>>();
    const auto copyOutcome = [state = mirror.get(), task] {
        std::exception_ptr error;
        try {
            if constexpr (std::is_void_v<T>) {
                task.Result();
            } else {
                state->value.emplace(task.Result());
            }
        } catch (...) {
            error = std::current_exception();
        }
        state->Finish(error);
    };
    mirror->Hold(task.WhenDone(copyOutcome));
    return mirror;
}

}  // namespace detail

/// The task's outcome, or a cancellation as soon as the token is cancelled.
template <class T>
Task<T> WithCancellation(const Task<T>& task, const CancellationToken& token) {
    auto mirror = detail::Mirror(task);
    detail::EndOnCancellation(*mirror, token);
    return Task<T>(std::move(mirror));
}

}  // namespace quillon
