#include <algorithm>
#include <iostream>
#include <memory>
#include <thread>

#include <unistd.h>

#include "bench/HostLoad/KernelFigures.h"
#include "bench/HostLoad/RawConnection.h"
#include "bench/HostLoad/Scenarios.h"

namespace quillon::load {
namespace {

double SecondsSince(Clock::time_point start) {
    return MillisecondsSince(start) / 1000;
}

double MiBOf(long pages) {
    return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20U);
}

/// The status of one more request, or nothing when none came within a few seconds.
std::optional<int> OneMore(const Target& target) {
    RawConnection client(target);
    client.Send(fmt::format("GET /ping HTTP/1.1\r\nHost: {}\r\n\r\n", target.host));
    return StatusOf(client.ReceiveHead(Clock::now() + std::chrono::seconds(5)));
}

}  // namespace

void UntakenAnswers(const Target& target, const std::string& path, const UntakenOptions& options) {
    // The system's TCP memory counts as back within this of where it began: its count is kept on each core, and
    // told to the whole machine a MiB at a time.
    const long slack = static_cast<long>(std::thread::hardware_concurrency()) * (1 << 20U) / sysconf(_SC_PAGESIZE);
    const std::string request = fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\n\r\n", path, target.host);
    const long before = TcpMemoryPages();
    std::vector<std::unique_ptr<RawConnection>> clients;
    for (int i = 0; i < options.clients; ++i) {
        clients.push_back(std::make_unique<RawConnection>(target));
        clients.back()->Send(request);
    }
    const auto asked = Clock::now();
    // Every answer has begun to come, or its client was turned away.
    for (const auto end = asked + std::chrono::seconds(5); Clock::now() < end;) {
        if (std::ranges::all_of(clients, [](const auto& client) { return client->ClosedWithin({}); })) break;
        std::this_thread::sleep_for(options.step);
    }
    const double answered = SecondsSince(asked);
    const auto meanwhile = OneMore(target);
    const auto heldMeanwhile = HostSockets(target.port);

    long highest = before;
    long now = before;
    std::optional<double> back;
    int reset = 0;
    std::optional<double> lastReset;
    for (const auto end = asked + options.most; Clock::now() < end;) {
        now = TcpMemoryPages();
        highest = std::max(highest, now);
        for (auto& client : clients) {
            if (!client || !client->HostReset()) continue;
            client.reset();
            ++reset;
            lastReset = SecondsSince(asked);
        }
        if (!back && highest > before + slack && now <= before + slack) back = SecondsSince(asked);
        if ((back || highest <= before + slack) &&
            std::ranges::none_of(clients, [](const auto& c) { return c != nullptr; }))
            break;
        std::this_thread::sleep_for(options.step);
    }
    const auto heldAtEnd = HostSockets(target.port);
    const double watched = SecondsSince(asked);
    clients.clear();
    const auto after = OneMore(target);
    std::cout << fmt::format(
        "{} clients that never read {}: every answer begun within {:.1f} s\n"
        "    one more request meanwhile: {}; the host's side held {}\n"
        "    the system's TCP memory: {:.1f} MiB before, peak {:.1f} MiB; {}\n"
        "    the host reset {} of them{}; after {:.1f} s its side held {}; one more request then: {}\n",
        options.clients, path, answered, StatusText(meanwhile), Describe(heldMeanwhile), MiBOf(before), MiBOf(highest),
        back ? fmt::format("back within {:.0f} MiB of it {:.1f} s after they asked", MiBOf(slack), *back)
        : highest <= before + slack
            ? fmt::format("never more than {:.0f} MiB over it", MiBOf(slack))
            : fmt::format("still {:.1f} MiB over it {:.1f} s after they asked", MiBOf(now - before), watched),
        reset, lastReset ? fmt::format(", the last {:.1f} s after they asked", *lastReset) : std::string(), watched,
        Describe(heldAtEnd), StatusText(after));
}

}  // namespace quillon::load
