#pragma once

#include <atomic>
#include <filesystem>
#include <limits>
#include <thread>

#include <sys/types.h>

namespace quillon {

/// Counts the files that a running child of this program renames into a folder from now on, the way a file there is
/// replaced, and kills it just after the chosen one: whatever else it was writing then is lost, as in a kill that
/// lands exactly there. The renames go one at a time, each held until the one before it is over, so that no other
/// can land beside the last. It traces every thread of the child, from a thread of its own, until the kill or its
/// own end, which kills the child too. Meanwhile it waits on any child of this program, so there must be no other.
class RenameTrap {
public:
    /// What never comes, for a trap that only counts.
    static constexpr int Never = std::numeric_limits<int>::max();

    RenameTrap(pid_t child, std::filesystem::path folder, int killAfter = Never);
    RenameTrap(const RenameTrap&) = delete;
    RenameTrap& operator=(const RenameTrap&) = delete;
    ~RenameTrap();

    /// The renames into the folder that have landed.
    int Renamed() const { return renamed_; }
    bool Killed() const { return killed_; }

private:
    void Trace();
    /// Through a descriptor of the child, so that a process that took its number once it has gone is spared.
    void KillChild() const;

    pid_t child_;
    int handle_;
    std::filesystem::path folder_;
    int killAfter_;
    std::atomic<int> renamed_ = 0;
    std::atomic<bool> killed_ = false;
    std::atomic<bool> ending_ = false;
    std::jthread thread_;  // Last, so that it starts once the rest is there.
};

}  // namespace quillon
