/*
 * Ties a coroutine's frame to its loop and owner, and destroys the frame when it ends or is
 * abandoned. This object lives inside that frame, so whatever is needed after the destruction is
 * moved to locals first.
 */
#include "engine/tasks/Coroutine.h"

#include "engine/core/OperationCancelled.h"
#include "engine/tasks/FrameLoop.h"

namespace quillon::detail {

Coroutine::Coroutine(std::shared_ptr<TaskState> state) : state_(std::move(state)), loop_(&FrameLoop::Current()) {
    loop_->coroutines_.push_back(this);
}

Coroutine::~Coroutine() {
    Leave();
}

void Coroutine::BelongTo(const TaskOwner& owner) {
    owner_ = &owner;
    owner.coroutines_.push_back(this);
    keptOwner_ = owner.weak_from_this().lock();
}

void Coroutine::Leave() {
    if (owner_) std::erase(std::exchange(owner_, nullptr)->coroutines_, this);
    if (!abandoned_) std::erase(loop_->coroutines_, this);
}

void Coroutine::Abandon() {
    Leave();
    abandoned_ = true;
    // A running coroutine cannot be destroyed beneath itself. The flag makes its next SuspendOn
    // come back here, with suspended_ set.
    if (!suspended_) return;

    // Waiters hear of it later: this may be the middle of a destructor that they would call into.
    loop_->Defer([state = state_] { state->Finish(std::make_exception_ptr(OperationCancelled())); });
    const auto owner = std::move(keptOwner_);
    wakeUp_.Reset();
    frame_.destroy();
}

void Coroutine::SuspendOn(TaskState* task) {
    suspended_ = true;
    if (abandoned_) return Abandon();
    wakeUp_ = task->WhenDone([this] {
        suspended_ = false;
        wakeUp_.Reset();
        // The coroutine may run to its end in here and destroy this object, so nothing may follow.
        frame_.resume();
    });
}

void Coroutine::Finish() {
    const auto owner = std::move(keptOwner_);
    const auto state = std::move(state_);
    auto error = std::move(error_);
    frame_.destroy();
    state->Finish(std::move(error));
}

}  // namespace quillon::detail
