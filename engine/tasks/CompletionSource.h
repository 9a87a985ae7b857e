#pragma once

#include <exception>
#include <memory>

#include "engine/tasks/Task.h"

namespace quillon {

/// A task that is ended by hand. Its waiters resume inline, inside the call that ends it. Only the first ending
/// counts; later ones answer false. Copies are the same source.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(state_); }
    bool IsDone() const { return state_->IsDone(); }

    bool SetResult() const
        requires std::is_void_v<T>
    {
        return state_->Finish();
    }

    template <class Value = T>
    bool SetResult(Value&& value) const {
        if (IsDone()) return false;
        state_->value.emplace(std::forward<Value>(value));
        return state_->Finish();
    }

    bool SetException(std::exception_ptr error) const { return state_->Finish(std::move(error)); }
    bool SetCancelled() const { return SetException(std::make_exception_ptr(OperationCancelled())); }

    bool operator==(const CompletionSource&) const = default;

private:
    std::shared_ptr<detail::StateOf<T>> state_ = std::make_shared<detail::StateOf<T>>();
};

/// A task that has already succeeded with `value`.
template <class T>
Task<T> CompletedTask(T value) {
    const CompletionSource<T> source;
    source.SetResult(std::move(value));
    return source.GetTask();
}

}  // namespace quillon
