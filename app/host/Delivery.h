#pragma once

#include <chrono>
#include <memory>

#include <boost/asio/awaitable.hpp>
#include <boost/beast/core/tcp_stream.hpp>

namespace quillon {

// How an answer goes to its reader and is let go. Progress is what the reader takes, as its system acknowledges it,
// however little at a time and however much the system still holds for it; the send timeout runs between two pieces
// of it. A connection ends either in order, once its reader has taken all that was written, or with a reset, which
// leaves the system nothing to hold for it.

/// From now on, closing the connection resets it, whatever closes it: a cut, or the end of the server's loops.
void ResetOnClose(boost::beast::tcp_stream& tcp);

/// Resets the connection now.
void Reset(boost::beast::tcp_stream& tcp);

/// Closes in order when the reader has taken all that was written; otherwise as `ResetOnClose` left it.
void Close(boost::beast::tcp_stream& tcp);

/// While it lives, resets the connection once its reader has taken nothing for `timeout`. It looks on the connection's
/// loop once a timeout while the reader goes on taking, and turns off the stream's own expiry, which would take a wait
/// for room in the system's buffer for a stall.
class ReaderWatch {
public:
    ReaderWatch(boost::beast::tcp_stream& tcp, std::chrono::milliseconds timeout);
    ReaderWatch(const ReaderWatch&) = delete;
    ReaderWatch& operator=(const ReaderWatch&) = delete;
    ~ReaderWatch();

private:
    struct State;
    std::shared_ptr<State> state_;
};

/// While it lives, cancels from `time` on whatever waits on the socket, and leaves it open, where the stream's own
/// expiry would close it.
class Deadline {
public:
    Deadline(boost::asio::ip::tcp::socket& socket, std::chrono::milliseconds time);
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
    ~Deadline();

private:
    struct State;
    std::shared_ptr<State> state_;
};

/// Once the last of an answer has been written: sends the end behind it, waits until its reader has taken all of it,
/// or has gone, and closes; resets once the reader has taken nothing for `timeout`. The connection still counts
/// meanwhile.
boost::asio::awaitable<void> Release(boost::beast::tcp_stream& tcp, std::chrono::milliseconds timeout);

}  // namespace quillon
