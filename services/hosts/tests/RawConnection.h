#pragma once

#include <cerrno>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quillon {

/// A client on a loopback port that sends what a test says, byte for byte, and reads what comes back.
class RawConnection {
public:
    /// A `receiveBuffer` of other than 0 is asked of the system in place of its own choice.
    explicit RawConnection(int port, std::string_view start = {}, int receiveBuffer = 0)
        : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (receiveBuffer != 0) setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        if (!start.empty()) Send(start);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { close(socket_); }

    void Send(std::string_view bytes) {
        EXPECT_EQ(send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    }

    /// Sends `bytes` in pieces of `piece` bytes, `pause` apart, each in a packet of its own.
    void SendInPieces(std::string_view bytes, std::size_t piece, std::chrono::milliseconds pause) {
        const int on = 1;
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        for (; !bytes.empty(); bytes.remove_prefix(std::min(piece, bytes.size()))) {
            Send(bytes.substr(0, piece));
            std::this_thread::sleep_for(pause);
        }
    }

    struct Answer {
        std::string text;
        /// Whether the host hung up within the time.
        bool closed = false;
        /// Whether it hung up with a reset, rather than in order.
        bool reset = false;
    };

    /// What comes until the host hangs up, or until `time` has passed; with no time, what has come so far.
    Answer Read(std::chrono::milliseconds time) {
        Answer answer;
        const auto end = std::chrono::steady_clock::now() + time;
        while (true) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd entry{.fd = socket_, .events = POLLIN};
            if (poll(&entry, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0) return answer;
            char bytes[4096];
            const auto got = recv(socket_, bytes, sizeof bytes, 0);
            if (got <= 0) {
                answer.closed = true;
                answer.reset = got < 0 && errno == ECONNRESET;
                return answer;
            }
            answer.text.append(bytes, static_cast<std::size_t>(got));
        }
    }

    /// Whether some of an answer, or the host's hanging up, has come within `time`; nothing is read.
    bool Answered(std::chrono::milliseconds time) const {
        pollfd entry{.fd = socket_, .events = POLLIN};
        return poll(&entry, 1, static_cast<int>(time.count())) > 0;
    }

    int LocalPort() const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }

    /// The first line of the answer, such as "HTTP/1.1 200 OK", or "" when none came within `time`.
    std::string StatusLine(std::chrono::milliseconds time) {
        const auto text = Read(time).text;
        return text.substr(0, text.find("\r\n"));
    }

private:
    int socket_;
};

}  // namespace quillon
