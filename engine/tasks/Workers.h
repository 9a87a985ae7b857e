#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <stop_token>
#include <type_traits>
#include <vector>

#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/FrameLoop.h"

namespace quillon {

/// The jobs that a frame loop has running on other threads. Game code uses `RunOnWorker`.
class Workers {
public:
    Workers();
    ~Workers();

    /// Runs `work` on a thread of its own, then `report` on the loop in a later frame.
    void Start(std::function<void(std::stop_token)> work, std::function<void()> report);

    /// Makes each frame wait for the jobs started before it, so that a run can be repeated exactly.
    void SetLockstep(bool lockstep) { lockstep_ = lockstep; }

    bool IsBusy() const;

    /// The reports of the jobs that are over, oldest first.
    std::vector<std::function<void()>> TakeFinished();

    /// Asks every job to stop and waits for it; none reports.
    void Stop();

private:
    struct Job;

    std::list<Job> jobs_;
    bool lockstep_ = false;
};

/// Runs `work` off the loop, and ends on a later frame with what it returned or threw. It must own all that it
/// touches, and should give up soon after its stop token is set, which happens when the game quits.
template <class Work, class T = std::invoke_result_t<Work&, std::stop_token>>
Task<T> RunOnWorker(Work work) {
    struct Outcome {
        std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
        std::exception_ptr error;
    };
    const auto outcome = std::make_shared<Outcome>();
    const CompletionSource<T> source;

    FrameLoop::Current().GetWorkers().Start(
        [outcome, work = std::move(work)](const std::stop_token& stop) mutable {
            try {
                if constexpr (std::is_void_v<T>) {
                    work(stop);
                } else {
                    outcome->value.emplace(work(stop));
                }
            } catch (...) {
                outcome->error = std::current_exception();
            }
        },
        [outcome, source] {
            if (outcome->error) {
                source.SetException(outcome->error);
            } else if constexpr (std::is_void_v<T>) {
                source.SetResult();
            } else {
                source.SetResult(std::move(*outcome->value));
            }
        });
    return source.GetTask();
}

}  // namespace quillon
