#include "bench/HostLoad/TlsConnection.h"

#include <array>
#include <cerrno>

#include <openssl/x509v3.h>
#include <poll.h>

namespace quillon::load {

TlsConnection::TlsConnection(const Target& target)
    : raw_(target), context_(SSL_CTX_new(TLS_client_method())), session_(context_ ? SSL_new(context_.get()) : nullptr) {
    if (!session_ || !raw_.Opened()) return;
    SSL_CTX_load_verify_locations(context_.get(), target.caFile.c_str(), nullptr);
    // The session tickets that a host sends after the handshake then end a read that finds nothing else, which tells
    // them from an answer or a goodbye.
    SSL_CTX_clear_mode(context_.get(), SSL_MODE_AUTO_RETRY);
    SSL_set_verify(session_.get(), SSL_VERIFY_PEER, nullptr);
    X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(session_.get()), target.host.c_str());
    SSL_set_fd(session_.get(), raw_.Socket());
    secured_ = SSL_connect(session_.get()) == 1;
}

bool TlsConnection::Send(std::string_view bytes) {
    return secured_ &&
           SSL_write(session_.get(), bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
}

bool TlsConnection::ClosedWithin(std::chrono::milliseconds time) {
    if (!secured_) return true;
    const auto until = Clock::now() + time;
    while (true) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        pollfd entry{.fd = raw_.Socket(), .events = POLLIN};
        if (SSL_pending(session_.get()) == 0 &&
            poll(&entry, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0) {
            return false;
        }
        std::array<char, 512> bytes{};
        const int got = SSL_read(session_.get(), bytes.data(), static_cast<int>(bytes.size()));
        if (got > 0 || SSL_get_error(session_.get(), got) != SSL_ERROR_WANT_READ) return true;
    }
}

std::optional<std::string> TlsConnection::Receive(std::size_t most, std::chrono::milliseconds time) {
    if (!secured_) return std::nullopt;
    pollfd entry{.fd = raw_.Socket(), .events = POLLIN};
    if (SSL_pending(session_.get()) == 0 && poll(&entry, 1, static_cast<int>(time.count())) <= 0) return std::string();
    std::string bytes(most, '\0');
    const int got = SSL_read(session_.get(), bytes.data(), static_cast<int>(bytes.size()));
    if (got > 0) {
        bytes.resize(static_cast<std::size_t>(got));
        return bytes;
    }
    // A record that is not whole yet, or the session tickets that came after the handshake.
    const int reason = SSL_get_error(session_.get(), got);
    if (reason == SSL_ERROR_WANT_READ) return std::string();
    if (reason == SSL_ERROR_SYSCALL) raw_.NoteFailure(errno);
    return std::nullopt;
}

}  // namespace quillon::load
