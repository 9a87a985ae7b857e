#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>

#include <httplib.h>

namespace quillon {

/// One connection's request and answer. All that is read must come before the deadline, however the client spaces
/// its bytes, so that a slow client is cut off. Each write may wait `WriteTimeout`, and the whole answer must be taken
/// within `AnswerTimeout` of its first write, so that a client that reads slowly is cut off as well.
class ConnectionStream : public httplib::Stream {
public:
    using Deadline = std::chrono::steady_clock::time_point;
    static constexpr std::chrono::seconds WriteTimeout{5};
    /// Time enough for a player with 16 MiB of data over a link of 2.5 Mbit/s.
    static constexpr std::chrono::seconds AnswerTimeout{60};

    ConnectionStream(int socket, Deadline deadline);

    bool is_writable() const override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return socket_; }

protected:
    /// False when the time ran out or the socket failed first.
    bool WaitFor(short events, Deadline until) const;
    Deadline ReadDeadline() const { return deadline_; }
    /// For the write about to be made.
    Deadline WriteDeadline() const;

private:
    int socket_;
    Deadline deadline_;
    /// Set by the answer's first write.
    mutable std::optional<Deadline> answerDeadline_;
};

class PlainStream final : public ConnectionStream {
public:
    using ConnectionStream::ConnectionStream;

    bool is_readable() const override;
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;

private:
    // The library reads a head a byte at a time.
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

class TlsStream final : public ConnectionStream {
public:
    TlsStream(int socket, Deadline deadline, SSL_CTX* context);

    /// The handshake, which has to be over by the deadline as well.
    bool Accept();

    bool is_readable() const override;
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;

private:
    /// Waits for what the last call of the library asked for; false when it failed or the time ran out.
    bool Retry(int result, Deadline until) const;

    std::unique_ptr<SSL, void (*)(SSL*)> tls_;
};

}  // namespace quillon
