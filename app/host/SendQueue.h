#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace quillon {

/// What the system tells of the bytes that a TCP connection has written to its peer. Apart from the rest of the
/// host, since the system's own header for it cannot sit beside the C library's, which Boost.Asio takes in.
struct SendQueue {
    /// All that the peer's system has acknowledged since the connection began: it grows as the reader takes the
    /// answer, however little it takes at a time and however much is still held for it.
    std::uint64_t acknowledged = 0;
    /// What was written and is not acknowledged yet, sent or not (SIOCOUTQ).
    std::size_t unacknowledged = 0;
    /// Since the system last sent some of it. It sends more as soon as the peer makes room, so this dates the
    /// reader's progress, where an acknowledgement may answer a probe of a window that stays shut.
    std::chrono::milliseconds sinceSent{0};
    /// False once the connection is over, such as when the peer reset it.
    bool open = true;
};

/// Nothing for a descriptor that is no TCP socket, or is closed, or on a system older than Linux 4.1, which does not
/// tell what was acknowledged.
std::optional<SendQueue> SendQueueOf(int socket);

}  // namespace quillon
