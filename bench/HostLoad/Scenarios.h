#pragma once

#include <chrono>

#include "bench/HostLoad/LoadClient.h"

namespace quillon::load {

struct SlowOptions {
    int clients = 64;
    std::chrono::seconds hold{30};
    bool inBody = false;  ///< sends a whole head at once, and then its body a byte a second
    std::chrono::milliseconds trickle{50};
};

/// Holds `clients` connections that each send a byte a second, opening another as each is closed, while one
/// ordinary request after another is timed.
void SlowClients(const Target& target, const SlowOptions& options);

/// Times `requests` requests, each on a new connection, from `clients` threads at once.
void Burst(const Target& target, int clients, int requests);

/// Times a modest player's data `samples` times at rest, and again for at least `least` while `readers` clients read
/// a player of 16 MiB.
void HeavyPlayer(const Target& target, int readers, int samples, std::chrono::seconds least);

}  // namespace quillon::load
