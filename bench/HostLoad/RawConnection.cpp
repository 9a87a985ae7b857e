#include "bench/HostLoad/RawConnection.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quillon::load {
namespace {

using Clock = std::chrono::steady_clock;

int MillisecondsUntil(Clock::time_point until) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, INT32_MAX));
}

}  // namespace

RawConnection::RawConnection(const Target& target, Opening opening)
    : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (opening == Opening::Background ? SOCK_NONBLOCK : 0), 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(target.port))};
    inet_pton(AF_INET, target.host.c_str(), &address.sin_addr);
    const int result = socket_ < 0 ? -1 : connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    connected_ = result == 0 || (opening == Opening::Background && errno == EINPROGRESS);
}

RawConnection::~RawConnection() {
    if (socket_ >= 0) close(socket_);
}

bool RawConnection::Connecting() const {
    pollfd entry{.fd = socket_, .events = POLLOUT};
    return connected_ && poll(&entry, 1, 0) == 0;
}

bool RawConnection::Send(std::string_view bytes) {
    if (!connected_) return false;
    const ssize_t count = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count > 0) sent_ += static_cast<std::size_t>(count);
    return count == std::ssize(bytes);
}

bool RawConnection::SendUnlessAnswered(std::string_view bytes, Clock::time_point until) {
    while (connected_ && !bytes.empty()) {
        pollfd entry{.fd = socket_, .events = POLLIN | POLLOUT};
        if (poll(&entry, 1, MillisecondsUntil(until)) <= 0) return false;
        // An answer or a hang-up, which shows as readable too, ends the sending.
        if ((entry.revents & (POLLIN | POLLERR | POLLHUP)) != 0) return false;
        const ssize_t count = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count < 0 && errno != EAGAIN && errno != EINTR) return false;
        if (count <= 0) continue;
        sent_ += static_cast<std::size_t>(count);
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return connected_;
}

bool RawConnection::ClosedWithin(std::chrono::milliseconds time) {
    pollfd entry{.fd = socket_, .events = POLLIN};
    return poll(&entry, 1, static_cast<int>(time.count())) > 0;
}

bool RawConnection::HostReset() const {
    // Asked for no event, it tells of an error or a hang-up alone.
    pollfd entry{.fd = socket_, .events = 0};
    return poll(&entry, 1, 0) > 0;
}

std::optional<std::string> RawConnection::Receive(std::size_t most, std::chrono::milliseconds time) {
    pollfd entry{.fd = socket_, .events = POLLIN};
    if (poll(&entry, 1, static_cast<int>(time.count())) <= 0) return std::string();
    std::string bytes(most, '\0');
    const ssize_t count = recv(socket_, bytes.data(), bytes.size(), MSG_DONTWAIT);
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) return std::string();
    if (count < 0) failure_ = errno;
    if (count <= 0) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(count));
    return bytes;
}

std::string RawConnection::ReceiveHead(Clock::time_point until) {
    constexpr std::size_t Chunk = 4096;
    std::string head;
    while (head.find("\r\n\r\n") == std::string::npos && Clock::now() < until) {
        const auto bytes = Receive(Chunk, std::chrono::milliseconds(MillisecondsUntil(until)));
        if (!bytes) break;
        head += *bytes;
    }
    return head;
}

int RawConnection::LocalPort() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

std::optional<int> StatusOf(std::string_view head) {
    constexpr std::string_view Version = "HTTP/1.1 ";
    if (!head.starts_with(Version) && !head.starts_with("HTTP/1.0 ")) return std::nullopt;
    int status = 0;
    const auto digits = head.substr(Version.size(), 3);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), status);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return status;
}

std::optional<std::size_t> LengthOf(std::string_view head) {
    std::string lower(head);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::string_view Name = "\r\ncontent-length:";
    const auto at = lower.find(Name);
    if (at == std::string::npos) return std::nullopt;
    std::string_view value = std::string_view(lower).substr(at + Name.size());
    while (value.starts_with(' ')) value.remove_prefix(1);
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    if (error != std::errc() || end == value.data()) return std::nullopt;
    return length;
}

std::string StatusText(std::optional<int> status) {
    return status ? std::to_string(*status) : "none";
}

}  // namespace quillon::load
