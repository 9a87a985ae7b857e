#pragma once

#include <optional>
#include <vector>

#include <boost/asio/awaitable.hpp>
#include <boost/beast/core/tcp_stream.hpp>

namespace quillon {

/// Reads a TLS client's first record whole, its header included, and holds only what has come of it meanwhile, so
/// that a client that stops half-way costs a few hundred bytes and no TLS state. Nothing when the client hung up or was
/// cut off first, or, as soon as that shows, when the record is no handshake, is empty, begins with a message that is
/// no client's hello, or claims more than a record may hold.
boost::asio::awaitable<std::optional<std::vector<unsigned char>>> ReadFirstRecord(boost::beast::tcp_stream& tcp);

}  // namespace quillon
