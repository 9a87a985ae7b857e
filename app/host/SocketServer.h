#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/net/HttpHandler.h"
#include "engine/storage/IFileSystem.h"

namespace httplib {
class Server;
}

namespace quillon {

/// Puts a handler behind a socket.
class SocketServer {
public:
    struct Options {
        std::string address = "127.0.0.1";
        int port = 8443;  ///< 0 takes any that is free

        /// PEM files. Without them it speaks plain HTTP.
        Path certificate;
        Path key;

        /// How long a client may take to send a request's head and body, its TLS handshake included. A client
        /// that takes longer is cut off; one request is served on a connection.
        std::chrono::milliseconds deadline = std::chrono::seconds(10);
    };

    /// Takes the port, or throws one line that says why not.
    SocketServer(const Options& options, const HttpHandler& handler);
    ~SocketServer();

    /// Such as "https://127.0.0.1:8443".
    const std::string& Origin() const { return origin_; }

    /// Serves until `Stop`, and finishes the requests under way. False when the socket failed.
    bool Run();

    /// For another thread. It does nothing before `Run` has begun.
    void Stop();

private:
    std::unique_ptr<httplib::Server> server_;
    std::string origin_;
};

}  // namespace quillon
