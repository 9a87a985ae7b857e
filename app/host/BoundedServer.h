#pragma once

#include <chrono>
#include <type_traits>

#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/host/ConnectionStream.h"

namespace quillon {

/// The library's server, with one request to a connection, read by a deadline on a thread of the connection's own,
/// behind a listen queue long enough for a crowd of new connections.
template <class Library>
class BoundedServer final : public Library {
public:
    template <class... Arguments>
    explicit BoundedServer(std::chrono::milliseconds deadline, Arguments&&... arguments)
        : Library(std::forward<Arguments>(arguments)...), deadline_(deadline) {}

    /// For after the socket has been bound; the library's own queue holds a handful.
    bool WidenListenQueue() {
        constexpr int Length = 1024;
        return ::listen(this->svr_sock_, Length) == 0;
    }

private:
    bool process_and_close_socket(int socket) override {
        const auto deadline = std::chrono::steady_clock::now() + deadline_;
        bool served = false;
        if constexpr (std::is_base_of_v<httplib::SSLServer, Library>) {
            TlsStream stream(socket, deadline, this->ssl_context());
            served = stream.Accept() && Serve(stream);
        } else {
            PlainStream stream(socket, deadline);
            served = Serve(stream);
        }
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return served;
    }

    /// A refused request's body stays unread, and must not be taken for the next request.
    bool Serve(httplib::Stream& stream) {
        bool closed = false;
        return this->process_request(stream, true, closed, nullptr);
    }

    std::chrono::milliseconds deadline_;
};

}  // namespace quillon
