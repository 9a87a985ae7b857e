/*
 * Gives each job a thread of its own and hands back its report once it is over. A job's thread
 * touches its own Job and never jobs_.
 */
#include "engine/tasks/Workers.h"

#include <atomic>
#include <thread>

namespace quillon {

struct Workers::Job {
    std::function<void(std::stop_token)> work;
    std::function<void()> report;
    std::atomic<bool> over = false;
    std::jthread thread;  // Last, so that it is joined before the rest dies.
};

Workers::Workers() = default;
Workers::~Workers() = default;

void Workers::Start(std::function<void(std::stop_token)> work, std::function<void()> report) {
    // The list keeps this reference valid for the thread while other jobs come and go.
    Job& job = jobs_.emplace_back(std::move(work), std::move(report));
    job.thread = std::jthread([&job](const std::stop_token& stop) {
        job.work(stop);
        job.over = true;
    });
}

bool Workers::IsBusy() const {
    return !jobs_.empty();
}

std::vector<std::function<void()>> Workers::TakeFinished() {
    std::vector<std::function<void()>> reports;
    std::erase_if(jobs_, [&](Job& job) {
        // In lockstep an unfinished job is taken too, and the join below waits for it.
        if (!lockstep_ && !job.over) return false;
        job.thread.join();
        reports.push_back(std::move(job.report));
        return true;
    });
    return reports;
}

void Workers::Stop() {
    for (Job& job : jobs_) job.thread.request_stop();
    // Destroying the jobs joins their threads; the reports go with them, uncalled.
    const auto stopped = std::exchange(jobs_, {});
}

}  // namespace quillon
