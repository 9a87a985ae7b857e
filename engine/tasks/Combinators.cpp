/*
 * Builds tasks that end when others do. Each function makes a pending state, subscribes to the
 * watched tasks and lets the state hold those subscriptions. A watched task that is done calls
 * back at once, so the new task may be over before it is returned.
 */
#include "engine/tasks/Combinators.h"

// Each combined task holds its subscriptions to the others, so the callbacks may point at it plainly.
namespace quillon {
namespace {

std::exception_ptr TakeError(const Task<>& task) {
    return task.State() ? task.State()->TakeError() : nullptr;
}

}  // namespace

Task<> WhenAll(const std::vector<Task<>>& tasks) {
    if (tasks.empty()) return {};
    auto all = std::make_shared<detail::TaskState>();
    // The callbacks share this count. Three successes take it from 3 to 0 and the last one
    // finishes; an error finishes at once and leaves the count alone.
    const auto pending = std::make_shared<std::size_t>(tasks.size());
    for (const auto& task : tasks) {
        if (all->IsDone()) break;
        all->Hold(task.WhenDone([state = all.get(), task, pending] {
            const auto error = TakeError(task);
            if (error || --*pending == 0) state->Finish(error);
        }));
    }
    return Task<>(std::move(all));
}

Task<std::size_t> WhenAny(const std::vector<Task<>>& tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    auto any = std::make_shared<detail::ValueState<std::size_t>>();
    for (std::size_t index = 0; index < tasks.size() && !any->IsDone(); ++index) {
        any->Hold(tasks[index].WhenDone([state = any.get(), task = tasks[index], index] {
            // The value goes in before Finish, because waiters resume inside that call and read
            // it.
            state->value = index;
            state->Finish(TakeError(task));
        }));
    }
    return Task<std::size_t>(std::move(any));
}

Task<bool> WasCancelled(const Task<>& task) {
    auto answer = std::make_shared<detail::ValueState<bool>>();
    answer->Hold(task.WhenDone([state = answer.get(), task] {
        std::exception_ptr error;
        try {
            // Result rethrows the task's error, so the catch clauses can tell a cancellation from
            // other failures.
            task.Result();
            state->value = false;
        } catch (const OperationCancelled&) {
            state->value = true;
        } catch (...) {
            error = std::current_exception();
        }
        state->Finish(error);
    }));
    return Task<bool>(std::move(answer));
}

void detail::EndOnCancellation(TaskState& state, const CancellationToken& token) {
    // With a token that is cancelled already, Register calls back at once and the state ends here.
    state.Hold(token.Register([&state] { state.Finish(std::make_exception_ptr(OperationCancelled())); }));
}

}  // namespace quillon
