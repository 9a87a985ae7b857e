#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

namespace quillon {

/// Gives each connection a thread of its own, up to `most` at once, so that a client that is slow to send holds
/// only its own thread and never keeps another's request waiting. Past `most`, connections wait their turn.
class ConnectionThreads final : public httplib::TaskQueue {
public:
    explicit ConnectionThreads(std::size_t most) : most_(most) {}
    ConnectionThreads(const ConnectionThreads&) = delete;
    ConnectionThreads& operator=(const ConnectionThreads&) = delete;
    ~ConnectionThreads() override { shutdown(); }

    void enqueue(std::function<void()> connection) override;
    /// Lets the connections under way finish.
    void shutdown() override;

private:
    void Serve();

    std::size_t most_;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<std::function<void()>> connections_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace quillon
