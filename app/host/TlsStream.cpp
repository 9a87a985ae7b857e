#include "app/host/TlsStream.h"

#include <algorithm>
#include <cstring>
#include <new>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>

namespace quillon {
namespace {

namespace net = boost::asio;
using Error = TlsStream::Error;
using Records = TlsStream::Records;

constexpr auto Await = net::as_tuple(net::use_awaitable);

/// The least that one read from the socket asks for, so that a small record and the next one's header come together.
constexpr std::size_t LeastRead = 1024;
/// A whole record, encrypted, with its header: the most that the engine asks for at once.
constexpr std::size_t LargestRead = (std::size_t{1} << 14U) + 2048 + 5;

Records& RecordsOf(BIO* bio) {
    return *static_cast<Records*>(BIO_get_data(bio));
}

/// Called from within the library's C code, which no exception may cross: a want of memory fails the write, and the
/// engine's call with it, which ends this connection alone.
int WriteRecords(BIO* bio, const char* bytes, int size) noexcept {
    BIO_clear_retry_flags(bio);
    auto& outgoing = RecordsOf(bio).outgoing;
    try {
        outgoing.insert(outgoing.end(), bytes, bytes + size);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return size;
}

/// What has come, or a retry once the engine has taken it all, noting what it wanted.
int ReadRecords(BIO* bio, char* bytes, int size) noexcept {
    BIO_clear_retry_flags(bio);
    auto& records = RecordsOf(bio);
    const std::size_t left = records.incoming.size() - records.taken;
    if (left == 0) {
        records.wanted = static_cast<std::size_t>(size);
        BIO_set_retry_read(bio);
        return -1;
    }
    const std::size_t count = std::min(left, static_cast<std::size_t>(size));
    std::memcpy(bytes, records.incoming.data() + records.taken, count);
    records.taken += count;
    return static_cast<int>(count);
}

long ControlRecords(BIO* /*bio*/, int command, long /*number*/, void* /*pointer*/) noexcept {
    // Writes are sent by the stream after each call of the engine.
    return command == BIO_CTRL_FLUSH ? 1 : 0;
}

const BIO_METHOD* RecordsMethod() {
    static BIO_METHOD* const method = [] {
        BIO_METHOD* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "records in flight");
        if (!made) throw std::bad_alloc();
        BIO_meth_set_write(made, WriteRecords);
        BIO_meth_set_read(made, ReadRecords);
        BIO_meth_set_ctrl(made, ControlRecords);
        return made;
    }();
    return method;
}

std::unique_ptr<SSL, void (*)(SSL*)> MakeEngine(net::ssl::context& context, Records& records) {
    std::unique_ptr<SSL, void (*)(SSL*)> engine(SSL_new(context.native_handle()), SSL_free);
    BIO* bio = BIO_new(RecordsMethod());
    if (!engine || !bio) {
        BIO_free(bio);
        throw std::bad_alloc();
    }
    BIO_set_data(bio, &records);
    BIO_set_init(bio, 1);
    SSL_set_bio(engine.get(), bio, bio);
    SSL_set_accept_state(engine.get());
    return engine;
}

/// What a failed call of the engine means, as the library's own streams say it.
Error ErrorOf(int reason) {
    if (reason == SSL_ERROR_ZERO_RETURN) return net::error::eof;
    const auto code = ERR_get_error();
    if (reason == SSL_ERROR_SSL && code != 0) return {static_cast<int>(code), net::error::get_ssl_category()};
    return net::ssl::error::stream_truncated;
}

/// Drops what the engine has taken; once it has taken everything, the buffer is given back.
void Compact(Records& records) {
    if (records.taken == records.incoming.size()) {
        records.incoming = {};
    } else {
        records.incoming.erase(records.incoming.begin(), records.incoming.begin() + std::ptrdiff_t(records.taken));
    }
    records.taken = 0;
}

}  // namespace

TlsStream::TlsStream(boost::beast::tcp_stream next, net::ssl::context& context)
    : next_(std::move(next)), engine_(MakeEngine(context, records_)) {}

TlsStream::~TlsStream() = default;

net::awaitable<Error> TlsStream::Handshake(std::vector<unsigned char> first) {
    records_.incoming = std::move(first);
    records_.taken = 0;
    const auto [error, count] = co_await Drive([](SSL* engine, std::size_t&) { return SSL_do_handshake(engine); });
    co_return error;
}

net::awaitable<Error> TlsStream::SayGoodbye() {
    const auto [error, count] = co_await Drive([](SSL* engine, std::size_t&) {
        // 0 says that the client's is still to come, which is no failure here.
        return SSL_shutdown(engine) < 0 ? -1 : 1;
    });
    co_return error;
}

net::awaitable<Error> TlsStream::Shutdown() {
    const auto [error, count] = co_await Drive([](SSL* engine, std::size_t&) {
        // The first call sends the goodbye; the second, or the first after `SayGoodbye`, waits for the client's.
        const int result = SSL_shutdown(engine);
        return result == 0 ? SSL_shutdown(engine) : result;
    });
    co_return error;
}

net::awaitable<TlsStream::Outcome> TlsStream::ReadSome(net::mutable_buffer into) {
    if (into.size() == 0) co_return Outcome{};
    co_return co_await Drive(
        [into](SSL* engine, std::size_t& done) { return SSL_read_ex(engine, into.data(), into.size(), &done); });
}

net::awaitable<TlsStream::Outcome> TlsStream::WriteSome(std::vector<net::const_buffer> pieces) {
    co_return co_await Drive([&pieces](SSL* engine, std::size_t& done) {
        for (const auto& piece : pieces) {
            std::size_t count = 0;
            const int result = SSL_write_ex(engine, piece.data(), piece.size(), &count);
            // What went before a failure is reported; the failure comes again with the next write.
            if (result != 1) return done > 0 ? 1 : result;
            done += count;
        }
        return 1;
    });
}

template <class Step>
net::awaitable<TlsStream::Outcome> TlsStream::Drive(Step step) {
    while (true) {
        ERR_clear_error();
        std::size_t done = 0;
        const int result = step(engine_.get(), done);
        const int reason = SSL_get_error(engine_.get(), result);
        const Error failure = reason == SSL_ERROR_NONE || reason == SSL_ERROR_WANT_READ ? Error() : ErrorOf(reason);
        if (records_.taken == records_.incoming.size()) Compact(records_);
        // A failed handshake may still have written its alert.
        if (const auto error = co_await SendWritten(); error && !failure) co_return Outcome{error, 0};
        if (reason != SSL_ERROR_WANT_READ) co_return Outcome{failure, done};
        if (const auto error = co_await Receive()) co_return Outcome{error, 0};
    }
}

net::awaitable<Error> TlsStream::Receive() {
    Compact(records_);
    auto& incoming = records_.incoming;
    const std::size_t had = incoming.size();
    const std::size_t piece = std::clamp(records_.wanted, LeastRead, LargestRead);
    incoming.reserve(had + piece);
    incoming.resize(had + piece);
    const auto [error, count] = co_await next_.async_read_some(net::buffer(incoming.data() + had, piece), Await);
    incoming.resize(had + count);
    // The engine wanted more, so the client hung up in the middle of a record, or without a goodbye.
    if (error == net::error::eof) co_return net::ssl::error::stream_truncated;
    co_return error;
}

net::awaitable<Error> TlsStream::SendWritten() {
    if (records_.outgoing.empty()) co_return Error();
    const auto [error, count] = co_await net::async_write(next_, net::buffer(records_.outgoing), Await);
    records_.outgoing = {};
    co_return error;
}

}  // namespace quillon
