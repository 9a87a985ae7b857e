#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "bench/HostLoad/LoadClient.h"

namespace quillon::load {

/// The values of a little under 4 MiB that make a heavy player: 16 MiB in all.
constexpr int HeavyParts = 4;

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

struct IdleOptions {
    int connections = 5000;
    /// The longest the crowd is watched; a connection the host still holds by then is counted as never closed.
    std::chrono::seconds most{300};
    std::chrono::milliseconds beat{50};
};

/// Opens `connections` at once that send nothing, and times one ping after another until the host has closed them
/// all, or for `most`.
void IdleCrowd(const Target& target, const IdleOptions& options);

/// Sends requests that a careful host refuses at once: a huge head, two lengths, a header with no colon, bodies
/// declared too large, and bodies framed in ways that a proxy in front could read otherwise; and calls whose sign-in
/// comes in a chunked body's trailer, which it does not take for the head's. Prints each one's answer and how long it
/// took, and what the huge head cost the host.
void HostileRequests(const Target& target);

struct UnreadOptions {
    int clients = 64;
    std::chrono::seconds hold{15};   ///< how long the answers go unread
    std::chrono::seconds after{60};  ///< how long after the clients have gone the memory is read again
};

/// Lets `clients` ask for a heavy player and never read the answer; prints the host's memory before, at its peak, and
/// `after` the clients have gone.
void UnreadAnswers(const Target& target, const UnreadOptions& options);

struct ReaderOptions {
    int parts = 2;                     ///< of a little under 4 MiB: the answer's size
    int bytesPerSecond = 100'000;      ///< the steady reader's pace
    std::size_t readFirst = 1 << 20U;  ///< what the reader that stops takes first
    std::chrono::seconds most{180};    ///< the longest either is watched
};

struct StopOptions {
    int readers = 200;
    int bytesPerSecond = 25'000;
    /// How long they are measured while served before the signal, and after it: less than the host's stop timeout.
    std::chrono::seconds serving{8};
    std::chrono::seconds most{60};  ///< the longest the host is waited for after the signal
};

/// Lets `readers` each take the site's file at `path` at a steady pace, sends the host SIGTERM once they have been
/// served for a while, and prints how long it took to end, its exit status and its processor time before and after.
void StopUnderReaders(const Target& target, const std::string& path, const StopOptions& options);

/// A client that reads a large answer slowly and steadily, and one that reads some of it and stops: whether the first
/// was served to the end, when the host let go of each, and what it left of the second.
void SlowReaders(const Target& target, const ReaderOptions& options);

struct PaceOptions {
    std::vector<int> rates{5'000, 10'000};  ///< bytes a second, one reader at each on each host
    /// Each reader's, in bytes; 0 for the system's own. A reader's system opens its window again only once a
    /// segment's worth of room is free, 64 KiB on loopback, which a reader at 5 KB/s makes in 13 s: longer than the
    /// send timeout, during which the host cannot tell it from one that stopped. Over a network a segment is 1.4 KiB.
    int receiveBuffer = 16 * 1024;
    std::chrono::seconds most{600};  ///< the longest they are watched
};

/// Readers that take the site's file at `path` at a steady pace, one at each rate from each of a plain host and a TLS
/// one, all side by side: whether each was served to the end, and when the host let go of it.
void PacedReaders(const Target& plain, const Target& secure, const std::string& path, const PaceOptions& options);

struct UntakenOptions {
    int clients = 1000;
    std::chrono::seconds most{60};  ///< the longest they are watched
    std::chrono::milliseconds step{100};
};

/// Lets `clients` ask for the site's file at `path` and never read it, each hanging up only once the host has reset
/// it; prints the system's TCP memory before, at its peak and when it is back, whether one more request is answered
/// while they wait, and what the host's side still holds of them.
void UntakenAnswers(const Target& target, const std::string& path, const UntakenOptions& options);

struct HandshakeOptions {
    int clients = 2000;
    std::chrono::milliseconds beat{50};
    /// The host is taken to have read what was sent when its memory holds still for a step, or after the most.
    std::chrono::milliseconds settleStep{300};
    std::chrono::milliseconds settleMost{3000};
};

/// Holds `clients` connections whose first record was an empty handshake record, then as many that each sent half a
/// TLS client's hello, then as many more that sent a whole one, none of which sends more; prints how many the host
/// still holds and what each costs it over its memory before them, while pings are timed.
void StalledHandshakes(const Target& target, const HandshakeOptions& options);

}  // namespace quillon::load
