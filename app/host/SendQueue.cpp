#include "app/host/SendQueue.h"

#include <algorithm>
#include <cstddef>

#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace quillon {
namespace {

/// TCP_CLOSE among the states of `tcpi_state`, which the system's header does not name.
constexpr std::uint8_t Closed = 7;
/// Linux has told the bytes acknowledged since 4.1.
constexpr socklen_t WithAcknowledged = offsetof(tcp_info, tcpi_bytes_acked) + sizeof(tcp_info::tcpi_bytes_acked);

}  // namespace

std::optional<SendQueue> SendQueueOf(int socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    int unacknowledged = 0;
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 || size < WithAcknowledged ||
        ioctl(socket, SIOCOUTQ, &unacknowledged) != 0) {
        return std::nullopt;
    }
    return SendQueue{.acknowledged = info.tcpi_bytes_acked,
                     .unacknowledged = static_cast<std::size_t>(std::max(unacknowledged, 0)),
                     .sinceSent = std::chrono::milliseconds(info.tcpi_last_data_sent),
                     .open = info.tcpi_state != Closed};
}

}  // namespace quillon
