#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <openssl/ssl.h>

#include "bench/HostLoad/RawConnection.h"

namespace quillon::load {

/// A TLS client that sends what it is told, byte for byte, for the slow clients that the library cannot play: it makes
/// the handshake at once, trusting only the target's certificate, and then sends as slowly as it likes.
class TlsConnection {
public:
    explicit TlsConnection(const Target& target);

    /// False once the connection or its handshake failed, or the host hung up.
    bool Send(std::string_view bytes);

    /// Waits up to `time` for the host to answer or hang up, either of which ends the connection's use.
    bool ClosedWithin(std::chrono::milliseconds time);

    /// Up to `most` bytes of the answer that came within `time`, as `RawConnection::Receive`: empty when none came,
    /// nothing once the host has hung up, in order or not.
    std::optional<std::string> Receive(std::size_t most, std::chrono::milliseconds time);
    /// Once `Receive` gave nothing: the connection was reset, rather than closed in order.
    bool WasReset() const { return raw_.WasReset(); }
    int LocalPort() const { return raw_.LocalPort(); }
    int Socket() const { return raw_.Socket(); }

private:
    struct Free {
        void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
        void operator()(SSL* session) const { SSL_free(session); }
    };

    RawConnection raw_;
    std::unique_ptr<SSL_CTX, Free> context_;
    std::unique_ptr<SSL, Free> session_;
    bool secured_ = false;
};

}  // namespace quillon::load
