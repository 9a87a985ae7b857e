/*
 * Counts file operations and throws in place of those that a test has chosen, by number or by
 * rule.
 */
#include "tests/support/FaultyFileSystem.h"

#include <fmt/format.h>

namespace quillon {

void FaultyFileSystem::FailAt(int nth, Fault fault) {
    // Counts on from the operations already made: after 10 of them, an `nth` of 1 fails the 11th.
    failAt_ = count_ + nth;
    fault_ = fault;
    failed_ = false;
}

void FaultyFileSystem::Heal() {
    failAt_.reset();
    rule_ = nullptr;
}

IFileSystem& FaultyFileSystem::Pass(std::string_view operation, const Path& path) {
    ++count_;
    // Death fails the due operation and those after it, another fault that one alone.
    const bool due = failAt_ && (fault_ == Fault::Death ? count_ >= *failAt_ : count_ == *failAt_);
    if (!due && !(rule_ && rule_(operation, path))) return *files_;
    failed_ = true;
    throw FileError(fmt::format("{} of {} failed: Input/output error", operation, path.string()));
}

}  // namespace quillon
