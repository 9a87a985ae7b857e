/*
 * Decides for each operation, under one lock, whether it goes on to the wrapped file system or
 * throws; Pass does the counting, and the other methods set the faults that it checks.
 */
#include "tests/support/fakes/FaultyFileSystem.h"

#include <system_error>

#include <fmt/format.h>

namespace quillon {

void FaultyFileSystem::FailAt(int nth, Fault fault) {
    const std::scoped_lock lock(mutex_);
    // Counted from the operations so far: after 5, an `nth` of 1 fails the 6th.
    failAt_ = count_ + nth;
    fault_ = fault;
    failed_ = false;
}

void FaultyFileSystem::FailWhen(std::function<bool(std::string_view operation, const Path&)> rule) {
    const std::scoped_lock lock(mutex_);
    rule_ = std::move(rule);
}

void FaultyFileSystem::Heal() {
    const std::scoped_lock lock(mutex_);
    failAt_.reset();
    rule_ = nullptr;
}

// The rule runs with the lock held, so it must not call this object.
IFileSystem& FaultyFileSystem::Pass(std::string_view operation, const Path& path) {
    const std::scoped_lock lock(mutex_);
    const int count = ++count_;
    const bool due = failAt_ && (fault_ == Fault::Death ? count >= *failAt_ : count == *failAt_);
    if (!due && !(rule_ && rule_(operation, path))) return *files_;
    failed_ = true;
    throw FileError(
        fmt::format("{} of {} failed: {}", operation, path.string(), std::generic_category().message(error_)), error_);
}

}  // namespace quillon
