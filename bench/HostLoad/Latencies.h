#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <vector>

#include <fmt/format.h>

namespace quillon::load {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The times of many requests, from any thread, and those that got no answer.
class Latencies {
public:
    void Add(double milliseconds) {
        const std::scoped_lock lock(mutex_);
        times_.push_back(milliseconds);
    }
    void Fail() {
        const std::scoped_lock lock(mutex_);
        ++failures_;
    }

    /// The nearest-rank percentile, `share` in (0, 1]; 0 when nothing was answered.
    double At(double share) const {
        const std::scoped_lock lock(mutex_);
        if (times_.empty()) return 0;
        std::vector<double> sorted = times_;
        std::ranges::sort(sorted);
        const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
        return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
    }

    std::string Summary() const {
        std::size_t answered = 0;
        int failures = 0;
        {
            const std::scoped_lock lock(mutex_);
            answered = times_.size();
            failures = failures_;
        }
        return fmt::format("{} answered, {} unanswered; p50 {:.2f} ms, p95 {:.2f} ms, p99 {:.2f} ms, max {:.2f} ms",
                           answered, failures, At(0.5), At(0.95), At(0.99), At(1));
    }

private:
    mutable std::mutex mutex_;
    std::vector<double> times_;
    int failures_ = 0;
};

}  // namespace quillon::load
