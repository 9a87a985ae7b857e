#pragma once

#include <chrono>

#include "engine/core/Subscription.h"

namespace quillon {

/// Counts real time in steps, on whole tenths of a second. Its first step comes at once.
class TimeCounter {
public:
    TimeCounter(std::chrono::milliseconds timeStep, bool startOnCreate);
    TimeCounter(const TimeCounter&) = delete;
    TimeCounter& operator=(const TimeCounter&) = delete;

    /// In seconds.
    double CurrentTime() const { return currentTime_; }
    void SetCurrentTime(double seconds) { currentTime_ = seconds; }
    bool IsPaused() const { return isPaused_; }

    void PauseTimer() { isPaused_ = true; }
    void ContinueTimer() { isPaused_ = false; }
    void ResetTimer() { currentTime_ = 0; }
    /// Stops it for good; its time can still be read.
    void Dispose() { timer_.Reset(); }

private:
    void Tick();

    std::chrono::duration<double> timeStep_;
    bool isPaused_;
    double currentTime_ = 0;
    Subscription timer_;
};

}  // namespace quillon
