/*
 * Ends a task once and resumes whoever waits on it; clearing sources_ first lets go of whatever
 * was still due to end it.
 */
#include "engine/tasks/TaskState.h"

#include "engine/core/Log.h"

namespace quillon::detail {

TaskState::~TaskState() {
    if (!errorTaken_) log::Exception(error_);
}

std::exception_ptr TaskState::TakeError() {
    errorTaken_ = done_;
    return error_;
}

bool TaskState::Finish(std::exception_ptr error) {
    if (std::exchange(done_, true)) return false;
    // Clearing the sources or resuming a waiter may drop the last other reference to this state.
    const auto self = shared_from_this();
    error_ = std::move(error);
    sources_.Clear();
    onDone_.Raise();
    onDone_.Clear();
    return true;
}

Subscription TaskState::WhenDone(std::function<void()> callback) {
    if (done_) {
        callback();
        return {};
    }
    return KeptWith(onDone_.Subscribe(std::move(callback)), shared_from_this());
}

void TaskState::Hold(Subscription source) {
    if (!done_) sources_ += std::move(source);
}

}  // namespace quillon::detail
