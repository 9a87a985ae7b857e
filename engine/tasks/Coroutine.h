#pragma once

#include <coroutine>
#include <exception>
#include <memory>

#include "engine/tasks/TaskOwner.h"
#include "engine/tasks/TaskState.h"

namespace quillon {
class FrameLoop;
}

namespace quillon::detail {

/// The untyped half of a task's promise. A coroutine owns its own frame until it ends or is abandoned, by its
/// owner's death or by the loop's.
class Coroutine {
public:
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;

    /// Ends the coroutine as cancelled without resuming it: at once, or at its next wait when it is running.
    void Abandon();

    bool IsAbandoned() const { return abandoned_; }

    /// Sleeps until `task`, which is pending, has ended. An abandoned coroutine is destroyed instead.
    void SuspendOn(TaskState* task);

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { error_ = std::current_exception(); }
    auto final_suspend() noexcept {
        struct Ending : std::suspend_always {
            Coroutine* coroutine;
            void await_suspend(std::coroutine_handle<>) const noexcept { coroutine->Finish(); }
        };
        return Ending{{}, this};
    }

protected:
    explicit Coroutine(std::shared_ptr<TaskState> state);
    ~Coroutine();

    void BelongTo(const TaskOwner& owner);

    std::coroutine_handle<> frame_;
    std::shared_ptr<TaskState> state_;

private:
    void Finish();
    void Leave();

    FrameLoop* loop_;
    const TaskOwner* owner_ = nullptr;
    std::shared_ptr<const TaskOwner> keptOwner_;
    std::exception_ptr error_;
    Subscription wakeUp_;
    bool suspended_ = false;
    bool abandoned_ = false;
};

}  // namespace quillon::detail
