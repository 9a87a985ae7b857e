#pragma once

#include <chrono>
#include <memory>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/thread_pool.hpp>

#include "app/host/Crowd.h"
#include "engine/net/HttpHandler.h"

namespace quillon {

/// What every connection of a server shares; it outlives them all.
struct Venue {
    HttpHandler handler;
    /// Where the handler answers the backend's calls, since they may block.
    boost::asio::thread_pool::executor_type workers;
    /// None for plain HTTP.
    boost::asio::ssl::context* tls = nullptr;
    /// For the TLS handshake and the whole request, from the connection's accepting.
    std::chrono::milliseconds deadline;
    /// How long an answer may wait for its reader to take more of it.
    std::chrono::milliseconds sendTimeout;
};

/// Reads one request from a connection, answers it and closes the connection once its reader has taken the answer, or
/// closes it at the first fault of the client: a request that is late by `Venue::deadline` or refused, or an answer
/// that is not taken, which resets it.
boost::asio::awaitable<void> Serve(boost::asio::ip::tcp::socket socket, std::chrono::steady_clock::time_point accepted,
                                   std::shared_ptr<Crowd::Place> place, const Venue& venue);

}  // namespace quillon
