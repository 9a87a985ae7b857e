#include <algorithm>
#include <csignal>
#include <iostream>
#include <memory>
#include <thread>

#include <sys/socket.h>
#include <sys/wait.h>

#include "bench/HostLoad/KernelFigures.h"
#include "bench/HostLoad/RawConnection.h"
#include "bench/HostLoad/Scenarios.h"

namespace quillon::load {
namespace {

constexpr double MiB = 1 << 20U;
/// How often each reader takes what it is due.
constexpr std::chrono::milliseconds Tick{50};
/// Before it the host fills the system's buffers, and then waits till its readers have made room in them; after it
/// each answer goes at its reader's pace.
constexpr std::chrono::seconds WarmUp{10};

double SecondsSince(Clock::time_point start) {
    return MillisecondsSince(start) / 1000;
}

/// A client that takes its answer at a steady pace, with a small buffer of its own, so that the host sends no faster.
struct Reader {
    std::unique_ptr<RawConnection> connection;
    std::string head;
    std::size_t received = 0;
    bool ended = false;

    bool Whole() const {
        const auto body = head.find("\r\n\r\n");
        const auto length = LengthOf(head);
        return body != std::string::npos && length && received >= body + 4 + *length;
    }
};

std::vector<Reader> OpenReaders(const Target& target, const std::string& request, int count) {
    constexpr int Buffer = 16 * 1024;
    std::vector<Reader> readers(static_cast<std::size_t>(count));
    for (auto& reader : readers) {
        reader.connection = std::make_unique<RawConnection>(target);
        setsockopt(reader.connection->Socket(), SOL_SOCKET, SO_RCVBUF, &Buffer, sizeof Buffer);
        reader.connection->Send(request);
    }
    return readers;
}

/// Lets each reader take what it is due by now at `bytesPerSecond` from `start`.
void ReadDue(std::vector<Reader>& readers, Clock::time_point start, int bytesPerSecond) {
    constexpr std::size_t Chunk = 16 * 1024;
    const auto due = static_cast<std::size_t>(SecondsSince(start) * bytesPerSecond);
    for (auto& reader : readers) {
        while (!reader.ended && reader.received < due) {
            const auto bytes = reader.connection->Receive(std::min(Chunk, due - reader.received), {});
            if (!bytes) reader.ended = true;
            if (!bytes || bytes->empty()) break;
            reader.received += bytes->size();
            if (reader.head.size() < Chunk) reader.head += *bytes;
        }
    }
}

/// Keeps the readers reading for `time`.
void ReadFor(std::vector<Reader>& readers, Clock::time_point start, int bytesPerSecond,
             std::chrono::milliseconds time) {
    for (const auto end = Clock::now() + time; Clock::now() < end;) {
        ReadDue(readers, start, bytesPerSecond);
        std::this_thread::sleep_for(Tick);
    }
}

/// The exit status of a child that has ended, left unreaped for its owner; 128 + the signal for one a signal killed;
/// nothing while it runs.
std::optional<int> ExitStatus(int process) {
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(process), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == 0) {
        return std::nullopt;
    }
    return info.si_code == CLD_EXITED ? info.si_status : 128 + info.si_status;
}

/// A share of a core, in percent.
double Share(double cpuSeconds, double seconds) {
    return seconds > 0 ? 100 * cpuSeconds / seconds : 0;
}

}  // namespace

void StopUnderReaders(const Target& target, const std::string& path, const StopOptions& options) {
    const std::string request = fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\n\r\n", path, target.host);
    const auto opened = Clock::now();
    auto readers = OpenReaders(target, request, options.readers);
    const auto start = Clock::now();
    // Every answer is under way once some of each has come.
    for (const auto end = start + options.serving; Clock::now() < end;) {
        ReadDue(readers, start, options.bytesPerSecond);
        if (std::ranges::all_of(readers, [](const Reader& reader) { return reader.received > 0; })) break;
        std::this_thread::sleep_for(Tick);
    }
    const auto begun = std::ranges::count_if(readers, [](const Reader& reader) { return reader.received > 0; });
    const double underWay = SecondsSince(opened);

    ReadFor(readers, start, options.bytesPerSecond, WarmUp);

    const auto servingFrom = Clock::now();
    const double cpuBefore = CpuSeconds(target.process);
    ReadFor(readers, start, options.bytesPerSecond, options.serving);
    const double servingSeconds = SecondsSince(servingFrom);
    const double cpuAtSignal = CpuSeconds(target.process);
    const Memory serving = Memory::Of(target.process);

    const auto signalled = Clock::now();
    kill(target.process, SIGTERM);
    std::optional<int> status;
    // Over a window as long as the one before, and to the end, which frees every answer at once.
    std::optional<double> cpuInWindow;
    double cpuAfter = cpuAtSignal;
    for (const auto end = signalled + options.most; !status && Clock::now() < end;) {
        ReadDue(readers, start, options.bytesPerSecond);
        std::this_thread::sleep_for(Tick);
        // Read before the status, so that the last reading is at most a tick old when it ends.
        cpuAfter = std::max(cpuAfter, CpuSeconds(target.process));
        status = ExitStatus(target.process);
        if (!status && !cpuInWindow && SecondsSince(signalled) >= servingSeconds) cpuInWindow = cpuAfter;
    }
    const double afterSeconds = SecondsSince(signalled);
    if (!status) kill(target.process, SIGKILL);

    ReadFor(readers, start, options.bytesPerSecond, Tick);
    const auto whole = std::ranges::count_if(readers, [](const Reader& reader) { return reader.Whole(); });
    std::vector<double> got;
    for (const auto& reader : readers) got.push_back(static_cast<double>(reader.received) / MiB);
    std::ranges::sort(got);
    std::cout << fmt::format(
        "{} readers at {} KB/s, {} under way after {:.1f} s; served for {:.1f} s after {} s, {:.1f}% of a core; {}\n"
        "    SIGTERM: {} after {:.2f} s; {} {:.1f}% of a core to the end\n"
        "    {} read their answer whole; the median reader got {:.2f} MiB\n",
        options.readers, options.bytesPerSecond / 1000, begun, underWay, servingSeconds, WarmUp.count(),
        Share(cpuAtSignal - cpuBefore, servingSeconds), serving.Text(),
        status ? fmt::format("exited with status {}", *status) : "still running, killed", afterSeconds,
        cpuInWindow ? fmt::format("{:.1f}% of a core in the first {:.1f} s,",
                                  Share(*cpuInWindow - cpuAtSignal, servingSeconds), servingSeconds)
                    : std::string(),
        Share(cpuAfter - cpuAtSignal, afterSeconds), whole, got[got.size() / 2]);
}

}  // namespace quillon::load
