#include <algorithm>
#include <atomic>
#include <iostream>
#include <memory>
#include <set>
#include <thread>

#include <openssl/ssl.h>

#include "bench/HostLoad/KernelFigures.h"
#include "bench/HostLoad/RawConnection.h"
#include "bench/HostLoad/Scenarios.h"
#include "bench/ResidentMemory.h"

namespace quillon::load {
namespace {

/// The first flight of a TLS client of the same library as the game's, made over memory, as every client would send
/// it to this host.
std::string ClientHello() {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const std::unique_ptr<SSL, decltype(&SSL_free)> client(SSL_new(context.get()), SSL_free);
    if (!client) throw std::runtime_error("Cannot make a TLS client");
    BIO* sent = BIO_new(BIO_s_mem());
    SSL_set_bio(client.get(), BIO_new(BIO_s_mem()), sent);
    SSL_set_connect_state(client.get());
    // It wants the server's answer, having written its hello.
    SSL_do_handshake(client.get());
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(sent, &bytes);
    if (size <= 0) throw std::runtime_error("The TLS client wrote no hello");
    return {bytes, static_cast<std::size_t>(size)};
}

/// Connections that each sent the same start and then nothing.
struct Stalled {
    std::vector<std::unique_ptr<RawConnection>> connections;
    int unsent = 0;

    Stalled(const Target& target, int count, std::string_view start) {
        for (int i = 0; i < count; ++i) {
            connections.push_back(std::make_unique<RawConnection>(target));
            if (!connections.back()->Send(start)) ++unsent;
        }
    }

    std::size_t Held(const std::set<int>& ports) const {
        return std::ranges::count_if(connections, [&](const auto& each) { return ports.contains(each->LocalPort()); });
    }
};

/// Resident memory once the host has taken in what was sent: when two readings `step` apart agree, or after `most`.
double SettledResident(const Target& target, std::chrono::milliseconds step, std::chrono::milliseconds most) {
    const std::string id = std::to_string(target.process);
    double now = ResidentMiB(id);
    for (const auto end = Clock::now() + most; Clock::now() < end;) {
        std::this_thread::sleep_for(step);
        const double next = ResidentMiB(id);
        if (next == now) break;
        now = next;
    }
    return now;
}

}  // namespace

void StalledHandshakes(const Target& target, const HandshakeOptions& options) {
    const std::string hello = ClientHello();
    const auto start = Clock::now();
    const double atStart = ResidentMiB(std::to_string(target.process));

    std::atomic<bool> watching = true;
    Latencies pings;
    std::jthread pinger([&] {
        const auto client = Connect(target);
        PingSteadily(*client, options.beat, [&] { return watching.load(); }, pings);
    });

    // A handshake record with nothing in it, which is whole as soon as its header is.
    const Stalled empties(target, options.clients, std::string_view("\x16\x03\x01\x00\x00", 5));
    const double afterEmpties = SettledResident(target, options.settleStep, options.settleMost);
    const auto emptiesHeld = empties.Held(HeldPorts(target.port));
    const Stalled halves(target, options.clients, std::string_view(hello).substr(0, hello.size() / 2));
    const double afterHalves = SettledResident(target, options.settleStep, options.settleMost);
    const Stalled wholes(target, options.clients, hello);
    const double afterWholes = SettledResident(target, options.settleStep, options.settleMost);
    const auto held = HeldPorts(target.port);
    const double seconds = MillisecondsSince(start) / 1000;
    watching = false;
    pinger.join();

    const auto perClient = [&](double from, double to) { return (to - from) * 1024 / options.clients; };
    std::cout << fmt::format("a ClientHello of {} bytes; resident at the start {:.1f} MiB\n", hello.size(), atStart);
    std::cout << fmt::format(
        "{} clients whose first record was empty: {} unsent, {} still held once the memory settled; resident {:.1f} "
        "MiB, {:.1f} KiB each\n",
        options.clients, empties.unsent, emptiesHeld, afterEmpties, perClient(atStart, afterEmpties));
    std::cout << fmt::format(
        "{} more that sent {} bytes of the hello: {} unsent, {} still held; resident {:.1f} MiB, {:.1f} KiB each\n",
        options.clients, hello.size() / 2, halves.unsent, halves.Held(held), afterHalves,
        perClient(afterEmpties, afterHalves));
    std::cout << fmt::format(
        "{} more that sent it whole and went silent: {} unsent, {} still held; resident {:.1f} MiB, {:.1f} KiB each\n",
        options.clients, wholes.unsent, wholes.Held(held), afterWholes, perClient(afterHalves, afterWholes));
    std::cout << fmt::format("pings meanwhile: {}\n", pings.Summary());
    std::cout << fmt::format("measured within {:.1f} s of the first connection; the deadline is {:.1f} s\n", seconds,
                             std::chrono::duration<double>(target.deadline).count());
}

}  // namespace quillon::load
