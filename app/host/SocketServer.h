#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/HttpHandler.h"
#include "engine/storage/IFileSystem.h"

namespace quillon {

/// Puts a handler behind a socket. A connection carries one request; while it waits for its request or for its
/// reader, it holds no thread.
class SocketServer {
public:
    struct Options {
        std::string address = "127.0.0.1";
        int port = 8443;  ///< 0 takes any that is free

        /// PEM files. Without them it speaks plain HTTP.
        Path certificate;
        Path key;

        /// How long a client may take to send a request's head and body, from its connecting and its TLS handshake
        /// included. A client that takes longer is cut off.
        std::chrono::milliseconds deadline = std::chrono::seconds(10);
        /// How long an answer may wait for its reader to take more of it.
        std::chrono::milliseconds sendTimeout = std::chrono::seconds(10);
        /// Connections held at once, as far as the limit of open files allows; more are turned away.
        std::size_t mostConnections = 10'000;
        /// Threads that run the backend's calls, which may wait for the database. Everything else is answered on the
        /// event loops that serve the sockets.
        std::size_t workers = std::max(2U, std::thread::hardware_concurrency());
    };

    /// Takes the port, or throws one line that says why not.
    SocketServer(const Options& options, const HttpHandler& handler);
    ~SocketServer();

    /// Such as "https://127.0.0.1:8443".
    const std::string& Origin() const;

    /// Serves until `Stop` and the end of the answers under way, or until `Cut`. Whatever else ends it is thrown: the
    /// listening socket's failure, or an exception that escaped the server's own work, which stops it at once. The
    /// backend's calls that have begun are over by the time it returns, however it ended.
    void Run();

    /// Takes no more connections, and closes those still waiting for their request; those being answered go on. For
    /// any thread, like `Cut`; one made before `Run` takes effect as it begins.
    void Stop();

    /// Ends the connections still open, answers under way too.
    void Cut();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace quillon
