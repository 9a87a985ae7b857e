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
        /// Threads that run the handler, which may block.
        std::size_t workers = std::max(2U, std::thread::hardware_concurrency());
    };

    /// Takes the port, or throws one line that says why not.
    SocketServer(const Options& options, const HttpHandler& handler);
    ~SocketServer();

    /// Such as "https://127.0.0.1:8443".
    const std::string& Origin() const;

    /// Serves until `Stop`, and finishes the answers under way. False when the socket failed.
    bool Run();

    /// For another thread; one made before `Run` takes effect as it begins. Connections still waiting for their
    /// request are closed.
    void Stop();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace quillon
