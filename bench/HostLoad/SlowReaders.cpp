#include <iostream>
#include <memory>
#include <thread>

#include <sys/socket.h>

#include "bench/HostLoad/KernelFigures.h"
#include "bench/HostLoad/RawConnection.h"
#include "bench/HostLoad/Scenarios.h"
#include "bench/HostLoad/TlsConnection.h"

namespace quillon::load {
namespace {

constexpr double MiB = 1 << 20U;
constexpr std::chrono::milliseconds Glance{100};

double SecondsSince(Clock::time_point start) {
    return MillisecondsSince(start) / 1000;
}

/// An answer as a client took it in: all that came, head included, and how much that should have been.
struct Reading {
    std::string head;
    std::size_t received = 0;

    void Take(std::string_view bytes) {
        constexpr std::size_t LongestHead = 64 * 1024;
        received += bytes.size();
        if (head.find("\r\n\r\n") == std::string::npos && head.size() < LongestHead) head += bytes;
    }
    bool Whole() const {
        const auto body = head.find("\r\n\r\n");
        const auto length = LengthOf(head);
        return body != std::string::npos && length && received >= body + 4 + *length;
    }
    std::string Text() const {
        return fmt::format("status {}, {:.2f} MiB received, {}", StatusText(StatusOf(head)),
                           static_cast<double>(received) / MiB, Whole() ? "served to the end" : "cut short");
    }
};

/// When the host closed its end of `connection`, in seconds from `start`; nothing when it still held it at `until`.
std::optional<double> HostLetGo(const Target& target, const RawConnection& connection, Clock::time_point start,
                                Clock::time_point until) {
    while (HostHolds(target.port, connection.LocalPort())) {
        if (Clock::now() >= until) return std::nullopt;
        std::this_thread::sleep_for(Glance);
    }
    return SecondsSince(start);
}

/// How an answer read at a steady pace went.
struct Paced {
    Reading reading;
    double seconds = 0;
    /// When the host closed its end, in seconds from the start.
    std::optional<double> letGo;
    /// It ended in a reset, rather than in order.
    bool reset = false;

    std::string Text(const std::string& reader) const {
        return fmt::format("{}: {} in {:.1f} s{}; {}", reader, reading.Text(), seconds, reset ? ", reset" : "",
                           letGo ? fmt::format("the host closed its end after {:.1f} s", *letGo) : "the host held it");
    }
};

/// Reads at `bytesPerSecond` until the answer has ended or `until`; `connection` has sent its request.
template <class Connection>
Paced ReadAtPace(const Target& target, Connection& connection, int bytesPerSecond, Clock::time_point until) {
    constexpr std::size_t Chunk = 16 * 1024;
    const auto start = Clock::now();
    Paced paced;
    auto& reading = paced.reading;
    for (auto looked = start - Glance; !reading.Whole() && Clock::now() < until;) {
        if (!paced.letGo && Clock::now() - looked >= Glance) {
            looked = Clock::now();
            if (!HostHolds(target.port, connection.LocalPort())) paced.letGo = SecondsSince(start);
        }
        const auto due = static_cast<std::size_t>(SecondsSince(start) * bytesPerSecond);
        if (due <= reading.received) {
            std::this_thread::sleep_for(Glance / 10);
            continue;
        }
        const auto bytes = connection.Receive(std::min(Chunk, due - reading.received), Glance);
        if (!bytes) {
            paced.reset = connection.WasReset();
            break;
        }
        reading.Take(*bytes);
    }
    paced.seconds = SecondsSince(start);
    return paced;
}

/// Reads at a steady pace until the answer has ended or `until`.
std::string ReadSteadily(const Target& target, const std::string& request, const ReaderOptions& options,
                         Clock::time_point until) {
    RawConnection connection(target);
    connection.Send(request);
    return ReadAtPace(target, connection, options.bytesPerSecond, until)
        .Text(fmt::format("a reader at {} KB/s", options.bytesPerSecond / 1000));
}

/// Reads the first `readFirst` bytes at once, then nothing until the host lets go or `until`, then the rest.
std::string ReadAndStop(const Target& target, const std::string& request, const ReaderOptions& options,
                        Clock::time_point until) {
    constexpr std::size_t Chunk = 64 * 1024;
    RawConnection connection(target);
    connection.Send(request);
    Reading reading;
    while (reading.received < options.readFirst && Clock::now() < until) {
        const auto bytes = connection.Receive(std::min(Chunk, options.readFirst - reading.received), Glance);
        if (!bytes) break;
        reading.Take(*bytes);
    }
    const auto stopped = Clock::now();
    const auto letGo = HostLetGo(target, connection, stopped, until);
    std::vector<HostSocket> left;
    for (const auto& socket : HostSockets(target.port)) {
        if (socket.clientPort == connection.LocalPort()) left.push_back(socket);
    }
    // What the host had sent by then lies in the sockets' buffers.
    std::optional<std::string> bytes;
    while ((bytes = connection.Receive(Chunk, Glance)) && !bytes->empty()) reading.Take(*bytes);
    const std::string_view end = bytes ? "still open" : connection.WasReset() ? "reset" : "closed in order";
    return fmt::format("a reader that stopped after {:.2f} MiB: {} in all, {}; {}; left on the host's side: {}",
                       static_cast<double>(options.readFirst) / MiB, reading.Text(), end,
                       letGo ? fmt::format("the host closed its end {:.1f} s after it stopped", *letGo)
                             : fmt::format("the host still held it {:.0f} s after it stopped", SecondsSince(stopped)),
                       Describe(left));
}

}  // namespace

void UnreadAnswers(const Target& target, const UnreadOptions& options) {
    const auto client = Connect(target);
    const Player heavy = SignInLarge(*client, "load-unread", HeavyParts);
    const std::string request = CallRequest(target, heavy, "GetUserData", {{"playerId", heavy.id}});
    const Memory before = Memory::Of(target.process);
    double highest = 0;
    std::size_t held = 0;
    {
        std::vector<std::unique_ptr<RawConnection>> clients;
        for (int i = 0; i < options.clients; ++i) {
            clients.push_back(std::make_unique<RawConnection>(target));
            clients.back()->Send(request);
        }
        highest = HighestResident(target.process, Clock::now() + options.hold);
        held = std::ranges::count_if(clients,
                                     [&](const auto& unread) { return HostHolds(target.port, unread->LocalPort()); });
    }
    const Memory gone = Memory::Of(target.process);
    std::this_thread::sleep_for(options.after);
    const Memory later = Memory::Of(target.process);
    // The peak of the whole run is the peak of the crowd only when it rose past that of the setting up.
    std::cout << fmt::format(
        "{} clients that never read, for {} s: before, {}\n"
        "    peak {:.1f} MiB, {:.1f} MiB more than before; the highest of samples every 100 ms {:.1f} MiB\n"
        "    the host still held {} of them at the end\n"
        "    as they went: {}; {} s later: {}, {:.1f} MiB more than before\n",
        options.clients, options.hold.count(), before.Text(), gone.peak, gone.peak - before.resident, highest, held,
        gone.Text(), options.after.count(), later.Text(), later.resident - before.resident);
}

void SlowReaders(const Target& target, const ReaderOptions& options) {
    const auto client = Connect(target);
    const Player large = SignInLarge(*client, "load-reader", options.parts);
    const std::string request = CallRequest(target, large, "GetUserData", {{"playerId", large.id}});
    const auto until = Clock::now() + options.most;
    std::string steady;
    std::string stopping;
    {
        const std::jthread first([&] { steady = ReadSteadily(target, request, options, until); });
        const std::jthread second([&] { stopping = ReadAndStop(target, request, options, until); });
    }
    std::cout << steady << '\n' << stopping << '\n';
}

void PacedReaders(const Target& plain, const Target& secure, const std::string& path, const PaceOptions& options) {
    const auto until = Clock::now() + options.most;
    std::vector<std::string> lines(options.rates.size() * 2);
    {
        std::vector<std::jthread> readers;
        for (std::size_t i = 0; i < options.rates.size(); ++i) {
            const int rate = options.rates[i];
            const auto label = [rate](std::string_view kind) { return fmt::format("{}, {} KB/s", kind, rate / 1000); };
            const auto buffer = [&options](int socket) {
                if (options.receiveBuffer > 0) {
                    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &options.receiveBuffer, sizeof options.receiveBuffer);
                }
            };
            readers.emplace_back([&, rate, label, buffer, i] {
                RawConnection connection(plain);
                buffer(connection.Socket());
                connection.Send(fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\n\r\n", path, plain.host));
                lines[2 * i] = ReadAtPace(plain, connection, rate, until).Text(label("plain"));
            });
            readers.emplace_back([&, rate, label, buffer, i] {
                TlsConnection connection(secure);
                buffer(connection.Socket());
                connection.Send(fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\n\r\n", path, secure.host));
                lines[2 * i + 1] = ReadAtPace(secure, connection, rate, until).Text(label("TLS"));
            });
        }
    }
    for (const auto& line : lines) std::cout << line << '\n';
}

}  // namespace quillon::load
