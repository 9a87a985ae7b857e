/*
 * Runs queued connections on threads that are made as needed and then reused. One mutex guards the
 * queue, the idle count and the stop flag, and is released while a connection runs.
 */
#include "app/host/ConnectionThreads.h"

namespace quillon {

// With one idle thread and two connections queued, another thread is made unless `most_` is
// reached.
void ConnectionThreads::enqueue(std::function<void()> connection) {
    const std::scoped_lock lock(mutex_);
    connections_.push_back(std::move(connection));
    // Threads are kept once made: a host that has met a crowd is ready for the next.
    if (idle_ < connections_.size() && threads_.size() < most_) threads_.emplace_back(&ConnectionThreads::Serve, this);
    queued_.notify_one();
}

void ConnectionThreads::shutdown() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    for (auto& thread : threads_) {
        if (thread.joinable()) thread.join();
    }
}

void ConnectionThreads::Serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        ++idle_;
        queued_.wait(lock, [this] { return stopping_ || !connections_.empty(); });
        --idle_;
        // Checked instead of `stopping_`, so connections queued before a stop are still served.
        if (connections_.empty()) return;
        const auto connection = std::move(connections_.front());
        connections_.pop_front();
        lock.unlock();
        connection();
        lock.lock();
    }
}

}  // namespace quillon
