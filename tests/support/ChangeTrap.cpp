#include "tests/support/ChangeTrap.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <deque>
#include <fstream>
#include <latch>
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

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// How long the child must have made no call, every thread of it asleep, before a held change is let go. Long
/// enough for a thread that has just been woken to be seen running.
constexpr auto Settled = 20ms;

/// A string in a stopped thread's memory, read a page at most at a time so as not to run off its mapping.
std::optional<std::string> ReadString(pid_t thread, std::uint64_t address) {
    std::string text;
    constexpr std::uint64_t Page = 4096;
    while (text.size() < 2 * Page) {
        std::array<char, Page> block{};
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

/// A path that a stopped thread passes to a call, relative to the folder `at` as the `*at` calls take it.
std::optional<fs::path> PathOf(pid_t thread, std::uint64_t at, std::uint64_t address) {
    const auto path = ReadString(thread, address);
    if (!path) return std::nullopt;
    if (path->starts_with('/')) return fs::path(*path).lexically_normal();
    const std::string process = "/proc/" + std::to_string(thread);
    const int folder = static_cast<int>(at);
    std::error_code error;
    const fs::path base =
        fs::read_symlink(folder == AT_FDCWD ? process + "/cwd" : process + "/fd/" + std::to_string(folder), error);
    if (error) return std::nullopt;
    return (base / *path).lexically_normal();
}

/// What the call that a thread is entering would change: the files that a rename takes away and puts in place, or
/// the one that a removal takes away. Nothing for any other call.
std::vector<FileChange> ChangesOf(pid_t thread, const __ptrace_syscall_info& call) {
    const auto& [number, arguments] = call.entry;
    std::optional<fs::path> from;
    std::optional<fs::path> to;
    if (number == SYS_rename) {
        from = PathOf(thread, AT_FDCWD, arguments[0]);
        to = PathOf(thread, AT_FDCWD, arguments[1]);
    } else if (number == SYS_renameat || number == SYS_renameat2) {
        from = PathOf(thread, arguments[0], arguments[1]);
        to = PathOf(thread, arguments[2], arguments[3]);
    } else if (number == SYS_unlink || number == SYS_rmdir) {
        from = PathOf(thread, AT_FDCWD, arguments[0]);
    } else if (number == SYS_unlinkat) {
        from = PathOf(thread, arguments[0], arguments[1]);
    }
    std::vector<FileChange> changes;
    if (from) changes.push_back({.path = *from, .removed = true});
    if (to) changes.push_back({.path = *to});
    return changes;
}

void Resume(pid_t thread, int signal = 0) {
    ptrace(PTRACE_SYSCALL, thread, nullptr, signal);
}

/// The state letter of a thread, as /proc/<thread>/stat gives it after the command's name.
char StateOf(const fs::path& task) {
    std::ifstream stat(task / "stat");
    const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto end = line.rfind(')');
    return end == std::string::npos || end + 2 >= line.size() ? '?' : line[end + 2];
}

}  // namespace

ChangeTrap::ChangeTrap(pid_t child, const std::vector<fs::path>& watched, std::optional<FileChange> aim)
    : child_(child), handle_(static_cast<int>(syscall(SYS_pidfd_open, child, 0))), aim_(std::move(aim)) {
    if (handle_ < 0) throw std::system_error(errno, std::generic_category(), "Holding the child");
    for (const fs::path& place : watched) watched_.push_back(fs::weakly_canonical(place));
    std::latch attached(1);
    int refused = 0;
    thread_ = std::jthread([this, &attached, &refused] {
        // Threads started meanwhile show in the next listing, or are traced with the thread that started them.
        int traced = 0;
        std::error_code gone;
        for (bool more = true; more;) {
            more = false;
            const fs::path tasks = "/proc/" + std::to_string(child_) + "/task";
            for (const auto& task : fs::directory_iterator(tasks, gone)) {
                const pid_t thread = std::stoi(task.path().filename());
                if (ptrace(PTRACE_SEIZE, thread, nullptr,
                           PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACECLONE | PTRACE_O_EXITKILL) == 0) {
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

ChangeTrap::~ChangeTrap() {
    ending_ = true;
    KillChild();
    thread_.join();
    close(handle_);
}

std::vector<FileChange> ChangeTrap::Landed() const {
    const std::scoped_lock lock(mutex_);
    return landed_;
}

void ChangeTrap::KillChild() const {
    syscall(SYS_pidfd_send_signal, handle_, SIGKILL, nullptr, 0);
}

bool ChangeTrap::Watched(const fs::path& path) const {
    return std::ranges::any_of(watched_, [&](const fs::path& place) {
        return std::mismatch(place.begin(), place.end(), path.begin(), path.end()).first == place.end();
    });
}

bool ChangeTrap::MayGoFirst(const std::vector<FileChange>& changes) const {
    return !aim_ || std::ranges::any_of(changes, [this](const FileChange& change) {
        return change.path == aim_->path && TimesChanged(change.path) < aim_->time;
    });
}

int ChangeTrap::TimesChanged(const fs::path& path) const {
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(std::ranges::count(landed_, path, &FileChange::path));
}

bool ChangeTrap::Land(const std::vector<FileChange>& changes) {
    bool aimed = false;
    for (FileChange change : changes) {
        change.time = TimesChanged(change.path) + 1;
        aimed |= aim_ && change.SameAs(*aim_);
        const std::scoped_lock lock(mutex_);
        landed_.push_back(std::move(change));
    }
    return aimed;
}

bool ChangeTrap::Asleep(const std::vector<pid_t>& held) const {
    std::error_code gone;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(child_) + "/task", gone)) {
        if (std::ranges::count(held, std::stoi(task.path().filename())) > 0) continue;
        // Sleeping, or gone: running or in the disk's hands ('R', 'D') is on its way.
        if (const char state = StateOf(task.path()); state != 'S' && state != 'Z') return false;
    }
    return !gone;
}

void ChangeTrap::Trace() {
    struct Held {
        pid_t thread;
        std::vector<FileChange> changes;
    };
    // The call whose changes are under way, and those held at their entry, oldest first.
    std::optional<Held> running;
    std::deque<Held> waiting;
    const auto pathOf = [](const Held& call) { return call.changes.front().path; };
    const auto letGo = [&](std::deque<Held>::iterator next) {
        running = std::move(*next);
        waiting.erase(next);
        Resume(running->thread);
    };
    auto lastCall = std::chrono::steady_clock::now();
    while (!ending_) {
        // Held changes that nothing under way will let go are let go once the child has stopped on them.
        const bool stuck = !running && !waiting.empty();
        int status = 0;
        const pid_t thread = waitpid(-1, &status, __WALL | (stuck ? WNOHANG : 0));
        if (thread == 0) {
            std::vector<pid_t> held;
            for (const Held& call : waiting) held.push_back(call.thread);
            if (std::chrono::steady_clock::now() - lastCall >= Settled && Asleep(held)) {
                letGo(std::ranges::min_element(waiting, {}, pathOf));
            } else {
                std::this_thread::sleep_for(100us);
            }
            continue;
        }
        if (thread < 0 && errno == EINTR) continue;
        if (thread < 0) return;
        lastCall = std::chrono::steady_clock::now();
        if (!WIFSTOPPED(status)) continue;
        const int signal = WSTOPSIG(status);
        if (signal != (SIGTRAP | 0x80)) {
            // A stop that the tracing itself makes, or a signal that goes on to the thread.
            Resume(thread, status >> 16 != 0 ? 0 : signal);
            continue;
        }
        __ptrace_syscall_info call{};
        ptrace(PTRACE_GET_SYSCALL_INFO, thread, reinterpret_cast<void*>(sizeof call), &call);
        if (call.op == PTRACE_SYSCALL_INFO_ENTRY) {
            std::vector<FileChange> changes = ChangesOf(thread, call);
            std::erase_if(changes, [this](const FileChange& change) { return !Watched(change.path); });
            if (!changes.empty()) {
                if (running || !MayGoFirst(changes)) {
                    waiting.push_back({thread, std::move(changes)});
                    continue;
                }
                running = Held{thread, std::move(changes)};
            }
        } else if (call.op == PTRACE_SYSCALL_INFO_EXIT && running && running->thread == thread) {
            const Held done = *std::exchange(running, std::nullopt);
            if (!call.exit.is_error && Land(done.changes)) {
                killed_ = true;
                KillChild();
                return;
            }
            const auto next =
                std::ranges::find_if(waiting, [this](const Held& held) { return MayGoFirst(held.changes); });
            if (next != waiting.end()) letGo(next);
        }
        Resume(thread);
    }
}

}  // namespace quillon
