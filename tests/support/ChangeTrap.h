#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace quillon {

/// A file that a process put in place by a rename onto it, or took away by a rename from it or a removal.
struct FileChange {
    std::filesystem::path path;
    /// Among the changes to this path that the trap has seen land, from 1, so that a file written twice in a step
    /// can be aimed at either time.
    int time = 1;
    bool removed = false;

    bool SameAs(const FileChange& other) const { return path == other.path && time == other.time; }
};

/// Traces a running child of this program, from a thread of its own, and sees each rename and removal that lands
/// within the watched places (a folder with everything under it, or a single file) from now on: the ways in which a
/// file there is replaced or taken away. It either records them, or kills the child just after an aimed one, so
/// that whatever else the child was writing then is lost, as in a kill that lands exactly there.
///
/// The changes go one at a time, each held at its call's entry until the one before it has returned, so that the
/// order in which they land is the order seen and no other can land beside the last. When aiming, every change but
/// the aimed one and those to its path before it is held back, whichever thread makes it, so that what lands before
/// the kill depends on what the aimed change must wait for, not on how the child's threads happened to run. A held
/// change is let go only when the child cannot go on without one: nothing else is under way, no call has come for a
/// while, and every other thread of the child is asleep (a thread that waits for a held one, or for work). Each
/// thread has then gone as far as it can, so which changes are held does not depend on timing either, and the one
/// let go is the one whose path sorts first, not the one that came first. A change that never comes then lets the
/// child run on to its end.
///
/// It traces every thread of the child until the kill or its own end, which kills the child too, and it kills
/// through a descriptor of the child, so that a process that took its number once it has gone is spared. Meanwhile
/// it waits on any child of this program, so there must be no other, and it must end before the child is reaped.
/// It throws if the child cannot be traced.
class ChangeTrap {
public:
    /// Kills the child just after the aimed change has landed, or with no aim records every change and lets each run
    /// as soon as the one before it has.
    ChangeTrap(pid_t child, const std::vector<std::filesystem::path>& watched, std::optional<FileChange> aim = {});
    ChangeTrap(const ChangeTrap&) = delete;
    ChangeTrap& operator=(const ChangeTrap&) = delete;
    ~ChangeTrap();

    /// The changes that have landed, in the order in which they did.
    std::vector<FileChange> Landed() const;
    bool Killed() const { return killed_; }

private:
    void Trace();
    bool Watched(const std::filesystem::path& path) const;
    /// Whether the change may land while the aimed one has not.
    bool MayGoFirst(const std::vector<FileChange>& changes) const;
    /// Whether every thread of the child but the held ones sleeps.
    bool Asleep(const std::vector<pid_t>& held) const;
    /// Notes the changes of a call that has returned; true if the aimed one is among them.
    bool Land(const std::vector<FileChange>& changes);
    /// How many times the path has changed so far.
    int TimesChanged(const std::filesystem::path& path) const;
    void KillChild() const;

    pid_t child_;
    int handle_;
    std::vector<std::filesystem::path> watched_;
    std::optional<FileChange> aim_;
    mutable std::mutex mutex_;
    std::vector<FileChange> landed_;  // Under the mutex.
    std::atomic<bool> killed_ = false;
    std::atomic<bool> ending_ = false;
    std::jthread thread_;  // Last, so that it starts once the rest is there.
};

}  // namespace quillon
