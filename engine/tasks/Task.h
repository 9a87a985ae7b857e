#pragma once

#include <coroutine>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Coroutine.h"
#include "engine/tasks/TaskOwner.h"
#include "engine/tasks/TaskState.h"

namespace quillon {

/// Work that ends later, with a result, an exception or a cancellation. A coroutine that returns one starts at
/// once and runs to its end whether or not anybody waits. Copies are the same task, and any number of
/// coroutines may `co_await` it.
///
/// The compiler holds coroutines to three rules: arguments are taken by value, a member's class derives from
/// `TaskOwner`, and a lambda captures nothing.
template <class T = void>
class Task;

template <>
class [[nodiscard]] Task<void> {
public:
    /// A task that has already succeeded.
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState> state) : state_(std::move(state)) {}

    bool IsDone() const { return !state_ || state_->IsDone(); }

    /// Throws what the task threw. It must be done.
    void Result() const {
        if (!IsDone()) throw std::logic_error("The task has not ended yet");
        if (const auto error = state_ ? state_->TakeError() : nullptr) std::rethrow_exception(error);
    }

    /// Calls back when the task ends, however it ends; at once when it has.
    Subscription WhenDone(std::function<void()> callback) const {
        if (state_) return state_->WhenDone(std::move(callback));
        callback();
        return {};
    }

    /// Says that nobody will wait. A failure is logged; a cancellation is not.
    void Detach() && { state_.reset(); }

    /// For the engine's own waits. Null for a task that was born done.
    const std::shared_ptr<detail::TaskState>& State() const { return state_; }

private:
    std::shared_ptr<detail::TaskState> state_;
};

template <class T>
class [[nodiscard]] Task : public Task<> {
public:
    explicit Task(std::shared_ptr<detail::ValueState<T>> state) : Task<>(std::move(state)) {}

    /// The task's value, or what it threw. It must be done. A value that cannot be copied can be had once.
    T Result() const {
        Task<>::Result();
        auto& value = *static_cast<detail::ValueState<T>&>(*State()).value;
        if constexpr (std::is_copy_constructible_v<T>) {
            return value;
        } else {
            return std::move(value);
        }
    }
};

namespace detail {

template <class T>
struct Awaiter {
    bool await_ready() const { return task.IsDone() && !coroutine.IsAbandoned(); }
    void await_suspend(std::coroutine_handle<>) const { coroutine.SuspendOn(task.State().get()); }
    T await_resume() const { return task.Result(); }

    Task<T> task;
    Coroutine& coroutine;
};

template <class T>
struct Returning : Coroutine {
    Returning() : Coroutine(std::make_shared<ValueState<T>>()) {}
    void return_value(T value) { static_cast<ValueState<T>&>(*state_).value.emplace(std::move(value)); }
};

template <>
struct Returning<void> : Coroutine {
    Returning() : Coroutine(std::make_shared<TaskState>()) {}
    void return_void() {}
};

/// `Self` is the class of a member coroutine, the closure of a lambda, or void.
template <class T, class Self>
struct Promise : Returning<T> {
    template <class... Args>
    explicit Promise([[maybe_unused]] Args&... args) {
        if constexpr (std::is_base_of_v<TaskOwner, Self>) {
            [this](const TaskOwner& self, const auto&...) { this->BelongTo(self); }(args...);
        } else {
            static_assert(std::is_void_v<Self> || std::is_empty_v<Self>,
                          "A coroutine takes its arguments by value, and is a free function, a member of a "
                          "TaskOwner or a lambda without captures");
        }
    }

    Task<T> get_return_object() {
        this->frame_ = std::coroutine_handle<Promise>::from_promise(*this);
        return Task<T>(std::static_pointer_cast<StateOf<T>>(this->state_));
    }

    template <class U>
    Awaiter<U> await_transform(Task<U> task) {
        return {std::move(task), *this};
    }

    /// Whatever converts to a task can be awaited too, such as a tween.
    Awaiter<void> await_transform(Task<> task) { return {std::move(task), *this}; }
};

template <class Arg>
constexpr bool OutlivesTheCall = !std::is_reference_v<Arg> && !std::is_same_v<Arg, std::string_view>;

}  // namespace detail
}  // namespace quillon

template <class T, class... Args>
struct std::coroutine_traits<quillon::Task<T>, Args...> {
    static_assert((quillon::detail::OutlivesTheCall<Args> && ...), "A coroutine takes its arguments by value");
    using promise_type = quillon::detail::Promise<T, void>;
};

template <class T, class Self, class... Args>
struct std::coroutine_traits<quillon::Task<T>, Self&, Args...> {
    static_assert((quillon::detail::OutlivesTheCall<Args> && ...), "A coroutine takes its arguments by value");
    using promise_type = quillon::detail::Promise<T, std::remove_const_t<Self>>;
};
