#pragma once

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "bench/HostLoad/LoadClient.h"

namespace quillon::load {

/// A plain socket to the host, for the clients that the library cannot play: those that are idle, slow, hostile or
/// never read. On a TLS host it is a handshake that never begins.
class RawConnection {
public:
    enum class Opening {
        Wait,        ///< returns once connected
        Background,  ///< returns at once, so that a crowd can be opened together
    };

    /// With `Opening::Background`, only the waits below may be used.
    explicit RawConnection(const Target& target, Opening opening = Opening::Wait);
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection();

    /// False when the connect failed at once.
    bool Opened() const { return connected_; }
    /// Opened in the background, and not made yet: the system is still sending its request to connect.
    bool Connecting() const;
    bool Send(std::string_view bytes);

    /// Sends `bytes` unless the host answers or hangs up first, waiting for room until `until`; false when it did
    /// not all go. `Sent` counts what went, which the host may not all have read yet.
    bool SendUnlessAnswered(std::string_view bytes, std::chrono::steady_clock::time_point until);
    std::size_t Sent() const { return sent_; }

    /// Waits up to `time` for the host to answer or hang up, either of which ends the connection's use.
    bool ClosedWithin(std::chrono::milliseconds time);

    /// Up to `most` bytes that came within `time`: empty when none came, nothing once the host has hung up.
    std::optional<std::string> Receive(std::size_t most, std::chrono::milliseconds time);
    /// Once `Receive` gave nothing: the connection failed or was reset, rather than closed in order.
    bool Failed() const { return failure_ != 0; }
    /// Once `Receive` gave nothing: the host reset the connection.
    bool WasReset() const { return failure_ == ECONNRESET; }
    /// For a stream over the connection, whose reads fail in its own way.
    void NoteFailure(int error) { failure_ = error; }
    /// Whether the host has reset the connection, which shows though the answer before it lies unread.
    bool HostReset() const;

    /// The answer's status line and headers, read until `until`; what came, perhaps short, once the host hung up.
    std::string ReceiveHead(std::chrono::steady_clock::time_point until);

    int LocalPort() const;
    int Socket() const { return socket_; }

private:
    int socket_;
    bool connected_ = false;
    std::size_t sent_ = 0;
    int failure_ = 0;
};

/// The status of an answer's head, such as 413 for "HTTP/1.1 413 Payload Too Large"; nothing for no answer.
std::optional<int> StatusOf(std::string_view head);

/// The Content-Length of an answer's head; nothing when it has none.
std::optional<std::size_t> LengthOf(std::string_view head);

/// "413", or "none" when there was no answer.
std::string StatusText(std::optional<int> status);

}  // namespace quillon::load
