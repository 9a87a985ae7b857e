#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/Event.h"

namespace quillon::detail {

/// The outcome that a task's copies share. A failure that nobody has looked at is logged when this dies.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    ~TaskState();

    bool IsDone() const { return done_; }

    /// Null unless the task failed or was cancelled. Whoever asks has taken the failure on.
    std::exception_ptr TakeError();

    /// Ends the task and resumes its waiters inline. False when it had ended before.
    bool Finish(std::exception_ptr error = nullptr);

    /// Calls back when the task ends, or at once. The subscription keeps the task.
    Subscription WhenDone(std::function<void()> callback);

    /// Holds on to something that will end this task, for as long as the task is pending and wanted.
    void Hold(Subscription source);

private:
    bool done_ = false;
    bool errorTaken_ = false;
    std::exception_ptr error_;
    Event<> onDone_;
    Subscriptions sources_;
};

template <class T>
struct ValueState : TaskState {
    std::optional<T> value;
};

template <class T>
using StateOf = std::conditional_t<std::is_void_v<T>, TaskState, ValueState<T>>;

}  // namespace quillon::detail
