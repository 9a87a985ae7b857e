#pragma once

#include "engine/core/Time.h"

namespace quillon {

/// The device's clocks. Game time is the frame loop's business.
class IClock {
public:
    virtual ~IClock() = default;

    /// The wall clock, which its owner can set forwards and back.
    virtual UtcTime UtcNow() const = 0;

    /// Time since the clock was made. Never runs backwards.
    virtual Seconds Monotonic() const = 0;

    /// How far the local zone is ahead of UTC at that moment.
    virtual std::chrono::seconds ZoneOffset(UtcTime at) const = 0;

    LocalTime ToLocal(UtcTime time) const { return LocalTime(time.time_since_epoch() + ZoneOffset(time)); }
    LocalTime LocalNow() const { return ToLocal(UtcNow()); }
};

class SystemClock final : public IClock {
public:
    UtcTime UtcNow() const override;
    Seconds Monotonic() const override;
    std::chrono::seconds ZoneOffset(UtcTime at) const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// A clock that moves only when it is told to.
class VirtualClock final : public IClock {
public:
    explicit VirtualClock(UtcTime start, std::chrono::seconds zoneOffset = {}) : start_(start), zone_(zoneOffset) {}

    UtcTime UtcNow() const override { return start_ + std::chrono::round<UtcTime::duration>(elapsed_); }
    Seconds Monotonic() const override { return elapsed_; }
    std::chrono::seconds ZoneOffset(UtcTime) const override { return zone_; }

    /// Lets time pass on both clocks.
    void Advance(Seconds time) { elapsed_ += time; }

    /// Sets the wall clock forwards or back, as its owner might.
    void MoveWallClock(Seconds by) { start_ += std::chrono::round<UtcTime::duration>(by); }

private:
    UtcTime start_;
    std::chrono::seconds zone_;
    Seconds elapsed_{};
};

}  // namespace quillon
