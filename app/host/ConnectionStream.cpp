/*
 * Gives the HTTP library reads and writes over one accepted socket, plain or under TLS, that give
 * up at a point in time. Whatever has to wait goes through `WaitFor`, which polls the non-blocking
 * socket. Reads share the deadline given at construction, while writes take theirs from
 * `WriteDeadline`. Under TLS, `Accept` has to succeed before anything is read or written. The
 * streams never close the socket, which stays with their creator.
 */
#include "app/host/ConnectionStream.h"

#include <algorithm>
#include <cerrno>

#include <arpa/inet.h>
#include <fcntl.h>
#include <openssl/err.h>
#include <poll.h>

namespace quillon {
namespace {

using Clock = std::chrono::steady_clock;

void ReadAddress(const sockaddr_storage& address, std::string& ip, int& port) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET6) {
        const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &ipv6.sin6_addr, text.data(), text.size());
        port = ntohs(ipv6.sin6_port);
    } else {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &ipv4.sin_addr, text.data(), text.size());
        port = ntohs(ipv4.sin_port);
    }
    ip = text.data();
}

void EndTls(SSL* tls) {
    // Says goodbye without waiting for the client's.
    SSL_shutdown(tls);
    SSL_free(tls);
}

}  // namespace

ConnectionStream::ConnectionStream(int socket, Deadline deadline) : socket_(socket), deadline_(deadline) {
    // No call may block past a deadline, so each waits in `WaitFor` instead.
    fcntl(socket_, F_SETFL, fcntl(socket_, F_GETFL) | O_NONBLOCK);
}

bool ConnectionStream::is_writable() const {
    return WaitFor(POLLOUT, WriteDeadline());
}

ConnectionStream::Deadline ConnectionStream::WriteDeadline() const {
    const auto now = Clock::now();
    // With the first write at 0 s the answer ends at 60 s: a write at 10 s may wait until 15 s,
    // one at 58 s only until 60 s.
    if (!answerDeadline_) answerDeadline_ = now + AnswerTimeout;
    return std::min(now + WriteTimeout, *answerDeadline_);
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0) ReadAddress(address, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0) ReadAddress(address, ip, port);
}

bool ConnectionStream::WaitFor(short events, Deadline until) const {
    while (true) {
        // Rounded up, since 0.3 ms cut down to 0 would end the wait early. Each round measures
        // anew, so an interrupted poll does not extend the time.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() <= 0) return false;
        pollfd entry{.fd = socket_, .events = events};
        const int ready = poll(&entry, 1, static_cast<int>(std::min<std::int64_t>(left.count(), INT32_MAX)));
        // A hang-up counts as ready, so that the caller's next read or write finds out how the
        // connection ended. An error alone does not.
        if (ready > 0) return (entry.revents & events) != 0 || (entry.revents & POLLHUP) != 0;
        if (ready < 0 && errno != EINTR) return false;
    }
}

bool PlainStream::is_readable() const {
    return begin_ < end_ || WaitFor(POLLIN, ReadDeadline());
}

ssize_t PlainStream::read(char* bytes, size_t size) {
    // The socket is asked only once the buffer is used up: a head of 300 bytes that arrives
    // together costs one `recv`, though it is taken in 300 reads.
    if (begin_ == end_) {
        while (true) {
            if (!WaitFor(POLLIN, ReadDeadline())) return -1;
            const ssize_t got = recv(socket(), buffer_.data(), buffer_.size(), 0);
            if (got >= 0) {
                begin_ = 0;
                end_ = static_cast<std::size_t>(got);
                break;
            }
            if (errno != EAGAIN && errno != EINTR) return -1;
        }
        // The client has sent its end. Both marks are 0 now, so the buffer still counts as empty.
        if (end_ == 0) return 0;
    }
    const std::size_t taken = std::min(size, end_ - begin_);
    std::copy_n(buffer_.begin() + static_cast<std::ptrdiff_t>(begin_), taken, bytes);
    begin_ += taken;
    return static_cast<ssize_t>(taken);
}

ssize_t PlainStream::write(const char* bytes, size_t size) {
    while (true) {
        if (!is_writable()) return -1;
        // Without the flag, writing to a client that has gone would raise SIGPIPE, which ends the
        // process by default. Fewer bytes than `size` may go out, and the count tells the caller.
        const ssize_t sent = send(socket(), bytes, size, MSG_NOSIGNAL);
        if (sent >= 0 || (errno != EAGAIN && errno != EINTR)) return sent;
    }
}

TlsStream::TlsStream(int socket, Deadline deadline, SSL_CTX* context)
    : ConnectionStream(socket, deadline), tls_(SSL_new(context), SSL_free) {
    if (tls_) SSL_set_fd(tls_.get(), socket);
}

bool TlsStream::Accept() {
    if (!tls_) return false;
    while (true) {
        ERR_clear_error();
        const int result = SSL_accept(tls_.get());
        if (result == 1) break;
        if (!Retry(result, ReadDeadline())) return false;
    }
    // Only a finished handshake earns a goodbye. Until here the deleter is plain `SSL_free`, as
    // OpenSSL forbids `SSL_shutdown` after a failed handshake.
    tls_ = {tls_.release(), EndTls};
    return true;
}

bool TlsStream::is_readable() const {
    // Bytes that are decrypted already no longer show on the socket, so polling alone could wait
    // for nothing.
    return SSL_pending(tls_.get()) > 0 || WaitFor(POLLIN, ReadDeadline());
}

ssize_t TlsStream::read(char* bytes, size_t size) {
    const int most = static_cast<int>(std::min<size_t>(size, INT32_MAX));
    while (true) {
        ERR_clear_error();
        const int got = SSL_read(tls_.get(), bytes, most);
        if (got > 0) return got;
        if (SSL_get_error(tls_.get(), got) == SSL_ERROR_ZERO_RETURN) return 0;
        if (!Retry(got, ReadDeadline())) return -1;
    }
}

ssize_t TlsStream::write(const char* bytes, size_t size) {
    const int most = static_cast<int>(std::min<size_t>(size, INT32_MAX));
    const auto until = WriteDeadline();
    while (true) {
        ERR_clear_error();
        // A retry passes the same bytes and length again, as OpenSSL demands.
        const int sent = SSL_write(tls_.get(), bytes, most);
        if (sent > 0) return sent;
        if (!Retry(sent, until)) return -1;
    }
}

/// The library tells what a call lacked by the thread's queue of errors, which is emptied before each call since a
/// thread serves one connection after another.
bool TlsStream::Retry(int result, Deadline until) const {
    switch (SSL_get_error(tls_.get(), result)) {
        case SSL_ERROR_WANT_READ: return WaitFor(POLLIN, until);
        case SSL_ERROR_WANT_WRITE: return WaitFor(POLLOUT, until);
        default: return false;
    }
}

}  // namespace quillon
