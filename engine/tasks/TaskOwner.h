#pragma once

#include <memory>
#include <vector>

namespace quillon {
namespace detail {
class Coroutine;
}

/// The base of every class with a coroutine among its members; it is what makes their `this` safe.
///
/// An object that lives in a `shared_ptr`, as services do, is kept alive by its running tasks. For any other,
/// such as a component, its death ends them: they are not resumed, their locals are destroyed, and whoever
/// awaits them sees a cancellation later in the frame.
class TaskOwner : public std::enable_shared_from_this<TaskOwner> {
protected:
    TaskOwner() = default;
    TaskOwner(const TaskOwner&) = delete;
    TaskOwner& operator=(const TaskOwner&) = delete;
    ~TaskOwner() { EndTasks(); }

    /// Ends this object's tasks now, as its death would.
    void EndTasks();

    /// `SharedFrom(this)`, for an object that lives in a `shared_ptr`.
    template <class Self>
    static std::shared_ptr<Self> SharedFrom(Self* self) {
        return {self->shared_from_this(), self};
    }

private:
    friend class detail::Coroutine;

    mutable std::vector<detail::Coroutine*> coroutines_;
};

}  // namespace quillon
