#include "bench/HostLoad/Scenarios.h"

#include <atomic>
#include <iostream>
#include <thread>

#include "bench/HostLoad/KernelFigures.h"
#include "bench/HostLoad/RawConnection.h"
#include "bench/HostLoad/TlsConnection.h"

namespace quillon::load {
namespace {

struct SlowTally {
    std::atomic<int> opened = 0;
    std::atomic<int> cutOff = 0;
    Latencies held;
};

/// Sends `head` a byte a second, or whole at once and then its body a byte a second, until the host closes the
/// connection or `end`; a connection that it closed counts as cut off after the time since `start`.
template <class Connection>
void Trickle(Connection& connection, const std::string& head, const SlowOptions& options, Clock::time_point start,
             Clock::time_point end, SlowTally& tally) {
    bool open = options.inBody ? connection.Send(head) : connection.Send(head.substr(0, 1));
    std::size_t sent = 1;
    while (open && Clock::now() < end) {
        if (connection.ClosedWithin(std::chrono::seconds(1))) {
            ++tally.cutOff;
            tally.held.Add(MillisecondsSince(start));
            return;
        }
        const bool inHead = !options.inBody && sent < head.size();
        open = connection.Send(inHead ? head.substr(sent, 1) : "a");
        ++sent;
    }
    if (!open) {
        ++tally.cutOff;
        tally.held.Add(MillisecondsSince(start));
    }
}

void HoldSlowly(const Target& target, const SlowOptions& options, Clock::time_point end, SlowTally& tally) {
    const std::string head = options.inBody ? fmt::format(
                                                  "POST /api/GetTime HTTP/1.1\r\nHost: {}\r\nContent-Type: "
                                                  "application/json\r\nContent-Length: 100000\r\n\r\n",
                                                  target.host)
                             : target.caFile.empty() ? std::string("GET /ping HTTP/1.1\r\nX-Slow: ")
                                                     // The start of a handshake record that is never finished.
                                                     : std::string("\x16\x03\x01\x02\x00\x01", 6);
    while (Clock::now() < end) {
        ++tally.opened;
        // The host's deadline runs from its accepting, the handshake included.
        const auto start = Clock::now();
        if (options.inBody && !target.caFile.empty()) {
            TlsConnection connection(target);
            Trickle(connection, head, options, start, end, tally);
        } else {
            RawConnection connection(target);
            Trickle(connection, head, options, start, end, tally);
        }
    }
}

}  // namespace

void SlowClients(const Target& target, const SlowOptions& options) {
    const auto end = Clock::now() + options.hold;
    SlowTally tally;
    std::vector<std::jthread> slow;
    for (int i = 0; i < options.clients; ++i) slow.emplace_back([&] { HoldSlowly(target, options, end, tally); });

    // The slow ones take their places first.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    Latencies trickle;
    const auto client = Connect(target);
    PingSteadily(*client, options.trickle, [end] { return Clock::now() < end; }, trickle);
    slow.clear();
    std::cout << fmt::format("ordinary requests: {}\n", trickle.Summary());
    std::cout << fmt::format("slow connections: {} opened, {} closed by the host; held {}; the deadline is {} ms\n",
                             tally.opened.load(), tally.cutOff.load(), tally.held.Summary(), target.deadline.count());
}

void Burst(const Target& target, int clients, int requests) {
    const long overflowsBefore = ListenOverflows();
    const auto start = Clock::now();
    Latencies latencies;
    std::atomic<int> left = requests;
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < clients; ++i) {
            threads.emplace_back([&] {
                const auto client = Connect(target);
                while (left.fetch_sub(1) > 0) Ping(*client, latencies);
            });
        }
    }
    std::cout << fmt::format("{}\np99 / p95 = {:.1f}; listen overflows +{}; {:.0f} ms in all\n", latencies.Summary(),
                             latencies.At(0.99) / latencies.At(0.95), ListenOverflows() - overflowsBefore,
                             MillisecondsSince(start));
}

void HeavyPlayer(const Target& target, int readers, int samples, std::chrono::seconds least) {
    constexpr int MostSamples = 100'000;
    const auto client = Connect(target);
    const Player heavy = SignInLarge(*client, "load-heavy", HeavyParts);
    const Player other = SignIn(*client, "load-other");
    if (!Call(*client, other, "UpdateUserData", {{"data", {{"progress", std::string(16 * 1024, 'o')}}}})) {
        throw std::runtime_error("Cannot store the other player's data");
    }

    // At least `samples` reads, and as many more as fit in `least`.
    const auto readOther = [&](Latencies& latencies, Clock::duration least) {
        const auto end = Clock::now() + least;
        for (int i = 0; i < samples || (Clock::now() < end && i < MostSamples); ++i) {
            const auto start = Clock::now();
            if (Call(*client, other, "GetUserData", {{"playerId", other.id}})) {
                latencies.Add(MillisecondsSince(start));
            } else {
                latencies.Fail();
            }
        }
    };
    Latencies atRest;
    readOther(atRest, {});

    std::atomic<bool> done = false;
    Latencies heavyReads;
    Latencies underLoad;
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < readers; ++i) {
            threads.emplace_back([&] {
                const auto reader = Connect(target);
                while (!done) {
                    const auto start = Clock::now();
                    if (Call(*reader, heavy, "GetUserData", {{"playerId", heavy.id}})) {
                        heavyReads.Add(MillisecondsSince(start));
                    } else {
                        heavyReads.Fail();
                    }
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
        readOther(underLoad, least);
        done = true;
    }
    std::cout << fmt::format("other player at rest: {}\n", atRest.Summary());
    std::cout << fmt::format("other player under load: {}\n", underLoad.Summary());
    std::cout << fmt::format("heavy player's reads: {}\n", heavyReads.Summary());
    std::cout << fmt::format("median under load / at rest = {:.2f}\n", underLoad.At(0.5) / atRest.At(0.5));
}

}  // namespace quillon::load
