#include <algorithm>
#include <atomic>
#include <iostream>
#include <memory>
#include <thread>

#include <poll.h>

#include "bench/HostLoad/KernelFigures.h"
#include "bench/HostLoad/RawConnection.h"
#include "bench/HostLoad/Scenarios.h"

namespace quillon::load {
namespace {

/// Connections that send nothing, and how each ended.
struct Crowd {
    std::vector<std::unique_ptr<RawConnection>> connections;
    std::vector<Clock::time_point> opened;
    std::vector<int> ports;
    std::vector<double> closedAfter;  ///< seconds from the open to an orderly close by the host
    int failed = 0;                   ///< refused, reset or never connected
    std::size_t held = 0;             ///< still held by the host when the watch ended
    std::size_t connecting = 0;       ///< still trying to connect then, the listen queue having been full
    std::size_t unseen = 0;           ///< open here, but dropped by the host from its full listen queue

    Crowd(const Target& target, int count) {
        for (int i = 0; i < count; ++i) {
            opened.push_back(Clock::now());
            connections.push_back(std::make_unique<RawConnection>(target, RawConnection::Opening::Background));
            ports.push_back(connections.back()->LocalPort());
        }
    }

    /// Sorts those still open here into `held`, `connecting` and `unseen`; false when the first two are empty, and
    /// the host will never close the rest.
    bool Count(const Target& target, const std::vector<std::size_t>& open) {
        const auto host = HeldPorts(target.port);
        held = std::ranges::count_if(open, [&](std::size_t index) { return host.contains(ports[index]); });
        connecting = std::ranges::count_if(
            open, [&](std::size_t index) { return !host.contains(ports[index]) && connections[index]->Connecting(); });
        unseen = open.size() - held - connecting;
        return held + connecting > 0;
    }

    void End(std::size_t index) {
        auto& connection = *connections[index];
        if (!connection.Opened() || connection.Failed()) {
            ++failed;
        } else {
            closedAfter.push_back(std::chrono::duration<double>(Clock::now() - opened[index]).count());
        }
        connections[index].reset();
    }
};

/// Drains what the host sends, and tells whether it has hung up.
bool HungUp(RawConnection& connection) {
    constexpr std::size_t Chunk = 4096;
    return !connection.Opened() || !connection.Receive(Chunk, std::chrono::milliseconds(0));
}

/// Waits until the host has let go of every connection of `crowd`, or until `until`. Those that the host dropped
/// unseen stay open here, and are not waited for once the host holds none of the others and none is connecting.
void Watch(const Target& target, Crowd& crowd, Clock::time_point until) {
    constexpr int Glance = 200;
    constexpr std::chrono::seconds Census{2};
    std::vector<std::size_t> open(crowd.connections.size());
    for (std::size_t i = 0; i < open.size(); ++i) open[i] = i;
    std::vector<pollfd> entries;
    for (auto census = Clock::now() + Census; !open.empty() && Clock::now() < until;) {
        if (Clock::now() >= census) {
            if (!crowd.Count(target, open)) break;
            census = Clock::now() + Census;
        }
        entries.clear();
        for (const auto index : open) entries.push_back({.fd = crowd.connections[index]->Socket(), .events = POLLIN});
        if (poll(entries.data(), entries.size(), Glance) <= 0) continue;
        std::vector<std::size_t> still;
        for (std::size_t i = 0; i < open.size(); ++i) {
            if (entries[i].revents != 0 && HungUp(*crowd.connections[open[i]])) {
                crowd.End(open[i]);
            } else {
                still.push_back(open[i]);
            }
        }
        open = std::move(still);
    }
    crowd.Count(target, open);
}

void Print(const Crowd& crowd, const Target& target, double watched) {
    std::vector<double> times = crowd.closedAfter;
    std::ranges::sort(times);
    const double due = std::chrono::duration<double>(target.deadline).count() + 1;
    const auto late = std::ranges::count_if(times, [due](double time) { return time > due; });
    const auto at = [&times](double share) {
        return times.empty() ? 0 : times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))];
    };
    std::cout << fmt::format(
        "idle connections: {} opened; {} closed by the host after min {:.1f} s, median {:.1f} s, max {:.1f} s, {} of "
        "them later than the deadline and a second ({:.1f} s); {} failed or reset; {} dropped unseen by the host; "
        "after "
        "{:.0f} s, {} still held and {} still connecting\n",
        crowd.connections.size(), times.size(), at(0), at(0.5), at(1), late, due, crowd.failed, crowd.unseen, watched,
        crowd.held, crowd.connecting);
}

}  // namespace

void IdleCrowd(const Target& target, const IdleOptions& options) {
    const long overflowsBefore = ListenOverflows();
    const auto until = Clock::now() + options.most;
    Crowd crowd(target, options.connections);

    std::atomic<bool> watching = true;
    Latencies pings;
    std::jthread pinger([&] {
        const auto client = Connect(target, options.most);
        PingSteadily(*client, options.beat, [&] { return watching.load(); }, pings);
    });
    const auto start = Clock::now();
    Watch(target, crowd, until);
    const double watched = MillisecondsSince(start) / 1000;
    watching = false;
    pinger.join();

    std::cout << fmt::format("pings: {}\n", pings.Summary());
    Print(crowd, target, watched);
    std::cout << fmt::format("listen overflows +{}\n", ListenOverflows() - overflowsBefore);
}

}  // namespace quillon::load
