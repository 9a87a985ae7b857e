#include "bench/HostLoad/Scenarios.h"

#include <atomic>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "bench/HostLoad/Latencies.h"

namespace quillon::load {
namespace {

/// The kernel's count of connections that found the listen queue full, over the whole machine.
long ListenOverflows() {
    std::ifstream netstat("/proc/net/netstat");
    std::string names;
    std::string values;
    while (std::getline(netstat, names) && std::getline(netstat, values)) {
        if (!names.starts_with("TcpExt:")) continue;
        std::istringstream nameWords(names);
        std::istringstream valueWords(values);
        std::string name;
        std::string value;
        while (nameWords >> name && valueWords >> value) {
            if (name == "ListenOverflows") return std::stol(value);
        }
    }
    return -1;
}

bool Ping(httplib::Client& client, Latencies& latencies) {
    const auto start = Clock::now();
    const auto answer = client.Get("/ping");
    if (!answer || answer->status != 200) {
        latencies.Fail();
        return false;
    }
    latencies.Add(MillisecondsSince(start));
    return true;
}

/// A plain socket, on which a TLS host sees a handshake that never ends.
class RawConnection {
public:
    explicit RawConnection(const Target& target) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(target.port))};
        inet_pton(AF_INET, target.host.c_str(), &address.sin_addr);
        connected_ = socket_ >= 0 && connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() {
        if (socket_ >= 0) close(socket_);
    }

    bool Send(std::string_view bytes) {
        return connected_ && send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }

    /// Waits up to `time` for the host to answer or hang up, either of which ends the connection's use.
    bool ClosedWithin(std::chrono::milliseconds time) {
        pollfd entry{.fd = socket_, .events = POLLIN};
        return poll(&entry, 1, static_cast<int>(time.count())) > 0;
    }

private:
    int socket_;
    bool connected_ = false;
};

struct SlowTally {
    std::atomic<int> opened = 0;
    std::atomic<int> cutOff = 0;
    Latencies held;
};

void HoldSlowly(const Target& target, const SlowOptions& options, Clock::time_point end, SlowTally& tally) {
    const std::string head = options.inBody ? fmt::format(
                                                  "POST /api/GetTime HTTP/1.1\r\nHost: {}\r\nContent-Type: "
                                                  "application/json\r\nContent-Length: 100000\r\n\r\n",
                                                  target.host)
                             : target.caFile.empty() ? std::string("GET /ping HTTP/1.1\r\nX-Slow: ")
                                                     // The start of a handshake record that is never finished.
                                                     : std::string("\x16\x03\x01\x02\x00\x01", 6);
    while (Clock::now() < end) {
        RawConnection connection(target);
        ++tally.opened;
        const auto start = Clock::now();
        bool open = options.inBody ? connection.Send(head) : connection.Send(head.substr(0, 1));
        std::size_t sent = 1;
        while (open && Clock::now() < end) {
            if (connection.ClosedWithin(std::chrono::seconds(1))) {
                ++tally.cutOff;
                tally.held.Add(MillisecondsSince(start));
                break;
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
    // One request at a time, on a steady beat; a late answer delays the next, and none is sent after the end.
    for (auto next = Clock::now(); next < end; next = std::max(next + options.trickle, Clock::now())) {
        std::this_thread::sleep_until(next);
        Ping(*client, trickle);
    }
    slow.clear();
    std::cout << fmt::format("ordinary requests: {}\n", trickle.Summary());
    std::cout << fmt::format("slow connections: {} opened, {} closed by the host; held {}\n", tally.opened.load(),
                             tally.cutOff.load(), tally.held.Summary());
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
    const Player heavy = SignIn(*client, "load-heavy");
    const Player other = SignIn(*client, "load-other");
    // Four values of a little under 4 MiB, each within one request's limit, make 16 MiB in all.
    const std::string large((std::size_t{4} << 20U) - 1024, 'h');
    for (int key = 0; key < 4; ++key) {
        if (!Call(*client, heavy, "UpdateUserData", {{"data", {{fmt::format("part{}", key), large}}}})) {
            throw std::runtime_error("Cannot store the heavy player's data");
        }
    }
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
