/*
 * Follows a child's system calls with ptrace to order and count its renames into one folder. The
 * constructor starts a thread that attaches to the child's threads and then stays in `Trace`,
 * while the constructor waits to learn whether attaching worked. `Trace` lets one matching rename
 * run at a time and keeps the others stopped at their entry. The counters are atomic because the
 * tracing thread writes them while the owner reads them.
 */
#include "tests/support/RenameTrap.h"

#include <array>
#include <csignal>
#include <cstdint>
#include <deque>
#include <latch>
#include <optional>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillon {
namespace {

/// A string in a stopped thread's memory, read a page at most at a time so as not to run off its mapping.
std::optional<std::string> ReadString(pid_t thread, std::uint64_t address) {
    std::string text;
    constexpr std::uint64_t Page = 4096;
    while (text.size() < 2 * Page) {
        std::array<char, Page> block{};
        // Reads up to the next page boundary. From address 8000 that is 4096 - 3904 = 192 bytes,
        // and the next round starts at 8192 with a whole page. A string with no end after two
        // pages' worth of text counts as unreadable.
        const std::uint64_t length = Page - (address % Page);
        iovec local{.iov_base = block.data(), .iov_len = length};
        iovec remote{.iov_base = reinterpret_cast<void*>(address), .iov_len = length};
        const ssize_t count = process_vm_readv(thread, &local, 1, &remote, 1, 0);
        if (count <= 0) return std::nullopt;
        const std::string_view read(block.data(), static_cast<std::size_t>(count));
        if (const auto end = read.find('\0'); end != std::string_view::npos) return text.append(read.substr(0, end));
        text.append(read);
        address += static_cast<std::uint64_t>(count);
    }
    return std::nullopt;
}

/// Where a rename that a thread is entering puts its file; nothing for any other call.
std::optional<std::filesystem::path> RenameTarget(pid_t thread, const __ptrace_syscall_info& call) {
    const auto& [number, arguments] = call.entry;
    std::optional<std::string> path;
    std::filesystem::path base = "/proc/" + std::to_string(thread) + "/cwd";
    if (number == SYS_rename) {
        path = ReadString(thread, arguments[1]);
    } else if (number == SYS_renameat || number == SYS_renameat2) {
        path = ReadString(thread, arguments[3]);
        // The new path is relative to the directory descriptor in argument 2, unless that is
        // AT_FDCWD, which means the thread's working directory.
        if (static_cast<int>(arguments[2]) != AT_FDCWD)
            base = "/proc/" + std::to_string(thread) + "/fd/" + std::to_string(static_cast<int>(arguments[2]));
    }
    if (!path) return std::nullopt;
    if (path->starts_with('/')) return std::filesystem::path(*path);
    std::error_code error;
    return std::filesystem::read_symlink(base, error) / *path;
}

// Lets the thread run to its next system call entry or exit; a `signal` other than 0 is delivered
// to it on the way.
void Resume(pid_t thread, int signal = 0) {
    ptrace(PTRACE_SYSCALL, thread, nullptr, signal);
}

}  // namespace

RenameTrap::RenameTrap(pid_t child, std::filesystem::path folder, int killAfter)
    : child_(child),
      handle_(static_cast<int>(syscall(SYS_pidfd_open, child, 0))),
      folder_(std::move(folder)),
      killAfter_(killAfter) {
    if (handle_ < 0) throw std::system_error(errno, std::generic_category(), "Holding the child");
    std::latch attached(1);
    int refused = 0;
    // Linux accepts ptrace requests only from the thread that attached, so attaching and tracing
    // share this one. The captured locals stay valid because the constructor waits on the latch,
    // and they are not used after `count_down`.
    thread_ = std::jthread([this, &attached, &refused] {
        // Threads started meanwhile show in the next listing, or are traced with the thread that started them.
        int traced = 0;
        std::error_code gone;
        // Lists the threads again until a pass attaches to none. Those already traced refuse a
        // second seize, so they do not prolong the loop.
        for (bool more = true; more;) {
            more = false;
            const std::filesystem::path tasks = "/proc/" + std::to_string(child_) + "/task";
            for (const auto& task : std::filesystem::directory_iterator(tasks, gone)) {
                const pid_t thread = std::stoi(task.path().filename());
                if (ptrace(PTRACE_SEIZE, thread, nullptr,
                           PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACECLONE | PTRACE_O_EXITKILL) == 0) {
                    // Seizing leaves the thread running. This stop brings it to `Trace`, whose
                    // `Resume` starts the reporting of its system calls.
                    ptrace(PTRACE_INTERRUPT, thread, nullptr, nullptr);
                    more = true;
                    ++traced;
                } else if (traced == 0) {
                    refused = errno;
                }
            }
        }
        if (traced > 0) {
            refused = 0;
        } else if (refused == 0) {
            refused = ESRCH;
        }
        attached.count_down();
        if (traced > 0) Trace();
    });
    attached.wait();
    if (refused != 0) {
        close(handle_);
        throw std::system_error(refused, std::generic_category(), "Tracing the child");
    }
}

RenameTrap::~RenameTrap() {
    ending_ = true;
    KillChild();
    // The kill wakes the `waitpid` in `Trace`, so the join can finish. The descriptor closes after
    // it, since `Trace` may still send a kill through it.
    thread_.join();
    close(handle_);
}

void RenameTrap::KillChild() const {
    syscall(SYS_pidfd_send_signal, handle_, SIGKILL, nullptr, 0);
}

void RenameTrap::Trace() {
    // The trailing slash keeps a folder "/a/save" from matching a target such as "/a/saved/x".
    const std::string within = (folder_ / "").string();
    // The thread whose rename into the folder runs, and those whose renames wait for it.
    std::optional<pid_t> renaming;
    std::deque<pid_t> waiting;
    while (!ending_) {
        int status = 0;
        // `__WALL` takes in threads made by clone as well as ordinary children.
        const pid_t thread = waitpid(-1, &status, __WALL);
        if (thread < 0 && errno == EINTR) continue;
        if (thread < 0) return;
        if (!WIFSTOPPED(status)) continue;
        const int signal = WSTOPSIG(status);
        // PTRACE_O_TRACESYSGOOD sets bit 0x80 in system call stops, which tells them from a real
        // SIGTRAP.
        if (signal != (SIGTRAP | 0x80)) {
            // A stop that the tracing itself makes, or a signal that goes on to the thread.
            Resume(thread, status >> 16 != 0 ? 0 : signal);
            continue;
        }
        __ptrace_syscall_info call{};
        ptrace(PTRACE_GET_SYSCALL_INFO, thread, reinterpret_cast<void*>(sizeof call), &call);
        if (call.op == PTRACE_SYSCALL_INFO_ENTRY) {
            const auto target = RenameTarget(thread, call);
            if (target && target->string().starts_with(within)) {
                if (renaming) {
                    waiting.push_back(thread);
                    // Not resumed, so the thread stays stopped before the kernel carries out its
                    // rename.
                    continue;
                }
                renaming = thread;
            }
        } else if (call.op == PTRACE_SYSCALL_INFO_EXIT && renaming == thread) {
            renaming.reset();
            // A failed rename does not count. At the chosen one this thread is still stopped at
            // the call's exit and the waiting ones at their entry, so none of them goes on before
            // the kill.
            if (!call.exit.is_error && ++renamed_ == killAfter_) {
                killed_ = true;
                KillChild();
                return;
            }
            if (!waiting.empty()) {
                // The next in line becomes the running rename before it is resumed, so that its
                // exit is recognised.
                renaming = waiting.front();
                waiting.pop_front();
                Resume(*renaming);
            }
        }
        Resume(thread);
    }
}

}  // namespace quillon
