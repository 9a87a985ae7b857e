#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <tuple>
#include <vector>

#include <boost/asio/async_result.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/tcp_stream.hpp>

#include "engine/core/Log.h"

namespace quillon {

/// The server's end of a TLS connection, over the library's engine alone, for Beast's HTTP functions. The records in
/// flight are held once, in buffers sized to what is in them: those that came and that the engine has not taken yet,
/// and those that it wrote until they are sent. One operation at a time, on the connection's loop.
class TlsStream {
public:
    using executor_type = boost::beast::tcp_stream::executor_type;
    using Error = boost::system::error_code;
    /// An operation's error, and the bytes of plaintext that it moved.
    using Outcome = std::tuple<Error, std::size_t>;

    TlsStream(boost::beast::tcp_stream next, boost::asio::ssl::context& context);
    TlsStream(const TlsStream&) = delete;
    TlsStream& operator=(const TlsStream&) = delete;
    ~TlsStream();

    executor_type get_executor() { return next_.get_executor(); }
    boost::beast::tcp_stream& next_layer() { return next_; }

    /// Completes the handshake with a client whose first bytes, its first record whole at least, are `first`.
    boost::asio::awaitable<Error> Handshake(std::vector<unsigned char> first);

    /// Says goodbye, and completes once it has been sent.
    boost::asio::awaitable<Error> SayGoodbye();

    /// Says goodbye, unless `SayGoodbye` did, and waits for the client's.
    boost::asio::awaitable<Error> Shutdown();

    /// Reads into the first buffer that has room, as much as one record gives.
    template <class Buffers, class Token>
    auto async_read_some(const Buffers& buffers, Token&& token) {
        return boost::asio::async_initiate<Token, void(Error, std::size_t)>(
            [this](auto handler, boost::asio::mutable_buffer into) { Finish(ReadSome(into), std::move(handler)); },
            token, FirstRoom(buffers));
    }

    /// Encrypts up to `WritePiece` bytes of `buffers`, and completes once they have all been sent.
    template <class Buffers, class Token>
    auto async_write_some(const Buffers& buffers, Token&& token) {
        return boost::asio::async_initiate<Token, void(Error, std::size_t)>(
            [this](auto handler, std::vector<boost::asio::const_buffer> pieces) {
                Finish(WriteSome(std::move(pieces)), std::move(handler));
            },
            token, Pieces(buffers));
    }

    /// The most plaintext that one write takes: a few records, sent together.
    static constexpr std::size_t WritePiece = 64 * 1024;

    /// What came from the client and what goes to it, as the engine sees them.
    struct Records {
        std::vector<unsigned char> incoming;
        std::size_t taken = 0;   ///< of `incoming`, by the engine
        std::size_t wanted = 0;  ///< what the engine last asked for and found missing
        std::vector<unsigned char> outgoing;
    };

private:
    template <class Buffers>
    static boost::asio::mutable_buffer FirstRoom(const Buffers& buffers) {
        for (auto at = boost::asio::buffer_sequence_begin(buffers); at != boost::asio::buffer_sequence_end(buffers);
             ++at) {
            if (boost::asio::mutable_buffer(*at).size() > 0) return *at;
        }
        return {};
    }

    template <class Buffers>
    static std::vector<boost::asio::const_buffer> Pieces(const Buffers& buffers) {
        std::vector<boost::asio::const_buffer> pieces;
        std::size_t total = 0;
        for (auto at = boost::asio::buffer_sequence_begin(buffers);
             at != boost::asio::buffer_sequence_end(buffers) && total < WritePiece; ++at) {
            const auto piece = boost::asio::buffer(boost::asio::const_buffer(*at), WritePiece - total);
            total += piece.size();
            if (piece.size() > 0) pieces.push_back(piece);
        }
        return pieces;
    }

    template <class Handler>
    void Finish(boost::asio::awaitable<Outcome> operation, Handler handler) {
        boost::asio::co_spawn(
            get_executor(), std::move(operation),
            [handler = std::move(handler)](const std::exception_ptr& failure, Outcome outcome) mutable {
                // Ends this connection alone, as a fault anywhere else within a connection does.
                if (failure) {
                    log::Exception(failure);
                    outcome = {boost::asio::error::operation_aborted, 0};
                }
                std::apply(std::move(handler), std::move(outcome));
            });
    }

    boost::asio::awaitable<Outcome> ReadSome(boost::asio::mutable_buffer into);
    boost::asio::awaitable<Outcome> WriteSome(std::vector<boost::asio::const_buffer> pieces);

    /// Calls `step` until the engine no longer wants to read, sending whatever it wrote on the way.
    template <class Step>
    boost::asio::awaitable<Outcome> Drive(Step step);
    boost::asio::awaitable<Error> Receive();
    boost::asio::awaitable<Error> SendWritten();

    boost::beast::tcp_stream next_;
    Records records_;
    std::unique_ptr<SSL, void (*)(SSL*)> engine_;
};

}  // namespace quillon
