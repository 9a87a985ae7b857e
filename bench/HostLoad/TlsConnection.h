#pragma once

#include <chrono>
#include <memory>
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
