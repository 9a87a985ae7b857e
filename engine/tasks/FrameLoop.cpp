/*
 * Advances the clocks, then runs the polls phase by phase, with deferred actions before the first
 * phase and after each. Callbacks may add work while a list is being run, so each list is swapped
 * for an empty one first.
 */
#include "engine/tasks/FrameLoop.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/tasks/Coroutine.h"
#include "engine/tasks/Workers.h"

namespace quillon {
namespace {

thread_local FrameLoop* current = nullptr;

}  // namespace

FrameLoop::FrameLoop() : workers_(std::make_unique<Workers>()) {
    if (current) throw std::logic_error("This thread has a frame loop already");
    current = this;
}

FrameLoop::~FrameLoop() {
    Stop();
    current = nullptr;
}

FrameLoop& FrameLoop::Current() {
    if (!current) throw std::logic_error("This thread has no frame loop");
    return *current;
}

void FrameLoop::RunFrame(Seconds elapsed) {
    ++frameNumber_;
    realDelta_ = elapsed;
    // A stall of 2 s at time scale 0.5 adds 0.25 * 0.5 = 0.125 s of game time, but 2 s of real
    // time.
    delta_ = std::min(elapsed, LongestFrame) * timeScale_;
    realTime_ += realDelta_;
    time_ += delta_;

    // Collected before anything runs, though reported only in Update: a job that finishes in
    // between waits for the next frame.
    auto finishedJobs = workers_->TakeFinished();
    RunDeferred();
    for (std::size_t phase = 0; phase < polls_.size(); ++phase) {
        if (static_cast<FramePhase>(phase) == FramePhase::Update) {
            for (const auto& report : std::exchange(finishedJobs, {})) log::Guard(report);
        }
        RunPolls(polls_[phase]);
        RunDeferred();
    }
}

void FrameLoop::RunPolls(Polls& polls) {
    // Polls that these start wait for the next frame, behind the older ones.
    Polls running = std::exchange(polls, {});
    for (auto& step : running) {
        bool goesOn = false;
        log::Guard([&] { goesOn = step(); });
        // A step that threw has left goesOn false and is dropped too.
        if (!goesOn) step = nullptr;
    }
    std::erase(running, nullptr);
    std::ranges::move(polls, std::back_inserter(running));
    polls = std::move(running);
}

void FrameLoop::RunDeferred() {
    while (!deferred_.empty()) {
        for (const auto& action : std::exchange(deferred_, {})) log::Guard(action);
    }
}

void FrameLoop::Stop() {
    // Destructors that run here may start more.
    do {
        while (!coroutines_.empty()) coroutines_.back()->Abandon();
        workers_->Stop();
        // Both locals die unrun at the end of each pass, before the condition looks for work their
        // destructors added.
        const auto polls = std::exchange(polls_, {});
        const auto deferred = std::exchange(deferred_, {});
    } while (!coroutines_.empty() || !deferred_.empty() || !std::ranges::all_of(polls_, &Polls::empty));
}

void FrameLoop::Poll(FramePhase phase, std::function<bool()> step) {
    polls_[static_cast<std::size_t>(phase)].push_back(std::move(step));
}

Subscription FrameLoop::EveryFrame(FramePhase phase, std::function<void()> step) {
    const auto shared = std::make_shared<std::function<void()>>(std::move(step));
    Poll(phase, [weak = std::weak_ptr(shared)] {
        // The guard in here keeps a step that throws in the loop, where a plain poll would be
        // dropped. The lock keeps the function alive if the step ends its own subscription.
        if (const auto call = weak.lock()) log::Guard(*call);
        return !weak.expired();
    });
    return KeptWith({}, shared);
}

void FrameLoop::Defer(std::function<void()> action) {
    deferred_.push_back(std::move(action));
}

}  // namespace quillon
