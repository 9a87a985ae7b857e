#include "app/host/Exchange.h"

#include <array>
#include <optional>
#include <variant>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/read_size.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http.hpp>

#include "app/host/Delivery.h"
#include "app/host/FirstRecord.h"
#include "app/host/Framing.h"
#include "app/host/TlsStream.h"
#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "services/backend/Protocol.h"

namespace quillon {
namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Clock = std::chrono::steady_clock;
using Parser = RequestParser;
/// An answer's head, and its body where the `HttpResponse` that it was made of keeps it.
using Message = http::response<http::span_body<const char>>;
using Error = beast::error_code;

constexpr auto Await = net::as_tuple(net::use_awaitable);

/// The request line and the header fields together.
constexpr std::uint32_t LargestHead = 64 * 1024;
/// No route has a path near as long.
constexpr std::size_t LongestPath = 1024;
/// The most that one read asks for, as in Beast's own reads.
constexpr std::size_t ReadSize = 64 * 1024;
/// How long a TLS client may take to return a goodbye.
constexpr std::chrono::seconds GoodbyeTimeout{1};
/// How long a refused client's bytes are read and dropped after its answer.
constexpr std::chrono::seconds LingerTime{5};

/// What a head asks for: a call of the handler, or the status with which it is refused unread.
using Route = std::variant<HttpMethod, int>;

std::string PathOf(const http::request<http::string_body>& message) {
    return PercentDecode(Url{.target = std::string(message.target())}.Path());
}

Route RouteOf(const Parser& parser) {
    if (const auto fault = FramingFaultOf(parser)) return *fault;
    const auto& head = parser.get();
    if (PathOf(head).size() > LongestPath) return 414;
    switch (head.method()) {
        case http::verb::get: return HttpMethod::Get;
        case http::verb::head: return HttpMethod::Head;
        case http::verb::post: break;
        default: return 405;
    }
    constexpr std::string_view Multipart = "multipart/form-data";
    if (head.count(http::field::content_encoding) > 0 ||
        beast::iequals(head[http::field::content_type].substr(0, Multipart.size()), Multipart)) {
        return 415;
    }
    if (parser.content_length().value_or(0) > LargestBackendRequest) return 413;
    return HttpMethod::Post;
}

/// The status for a request that the parser refused, or none for one that was cut short or late, which gets no
/// answer.
std::optional<Route> RefusalOf(const Error& error) {
    if (error == http::error::header_limit || error == http::error::buffer_overflow) return 431;
    if (error == http::error::body_limit) return 413;
    if (error == http::error::end_of_stream || error == http::error::partial_message ||
        error == http::error::short_read || error.category() != Error(http::error::bad_field).category()) {
        return std::nullopt;
    }
    return 400;
}

std::optional<HostRequest> RequestOf(HttpMethod method, http::request<http::string_body>& message) {
    HostRequest request{.method = method, .path = PathOf(message), .body = std::move(message.body())};
    try {
        for (const auto& field : message) request.headers.Set(field.name_string(), std::string(field.value()));
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    return request;
}

HttpResponse Call(const HttpHandler& handler, const HostRequest& request) {
    try {
        return handler(request);
    } catch (...) {
        log::Exception();
        return {.status = 500};
    }
}

net::awaitable<HttpResponse> CallOnWorker(const HttpHandler& handler, HostRequest request) {
    co_return Call(handler, request);
}

net::awaitable<HttpResponse> Respond(const Venue& venue, HttpMethod method, http::request<http::string_body>& message) {
    auto request = RequestOf(method, message);
    if (!request) co_return HttpResponse{.status = 400};
    // A read of the site, the clock or the reachability check is quick, and saves two trips between threads.
    if (method != HttpMethod::Post) co_return Call(venue.handler, *request);
    // The backend's calls may wait for the database. The connection holds no thread meanwhile, but the server must
    // not think it idle.
    const auto busy = net::make_work_guard(co_await net::this_coro::executor);
    co_return co_await net::co_spawn(venue.workers, CallOnWorker(venue.handler, std::move(*request)),
                                     net::use_awaitable);
}

/// Refers to the body of `response`, which must outlive it.
Message MessageOf(const HttpResponse& response, HttpMethod method) {
    Message message;
    message.result(static_cast<unsigned>(response.status));
    for (const auto& [name, value] : response.headers) message.set(name, value);
    if (!response.body.empty() && message.count(http::field::content_type) == 0) {
        message.set(http::field::content_type, "text/plain");
    }
    message.keep_alive(false);
    message.content_length(response.body.size());
    if (method != HttpMethod::Head) message.body() = beast::span<const char>(response.body.View());
    return message;
}

/// Writes an answer as fast as its reader takes it, however slowly that is. The reader is cut off when it takes
/// nothing for `timeout`, and from the first write on, whatever ends the connection before its reader has taken the
/// whole answer resets it.
template <class Stream>
net::awaitable<void> Send(Stream& stream, Message message, std::chrono::milliseconds timeout) {
    http::response_serializer<Message::body_type> serializer(message);
    auto& tcp = beast::get_lowest_layer(stream);
    ResetOnClose(tcp);
    const ReaderWatch watch(tcp, timeout);
    while (!serializer.is_done()) {
        const auto [error, sent] = co_await http::async_write_some(stream, serializer, Await);
        if (error) co_return;
    }
}

/// A refused client may still be sending what was refused. Closing with its bytes unread would reset the connection,
/// which can destroy the answer before the client has read it, so they are read and dropped until the client hangs
/// up, or for `LingerTime` at most. Under TLS they are dropped unread as well. Whatever the client has not taken of
/// the answer by then is reset.
net::awaitable<void> Linger(beast::tcp_stream& tcp) {
    // The client learns that nothing more comes; a socket that cannot take that is gone already.
    Error error;
    if (tcp.socket().shutdown(net::socket_base::shutdown_send, error)) co_return;
    {
        const Deadline deadline(tcp.socket(), LingerTime);
        std::array<char, 4096> dropped{};
        while (!error) std::tie(error, std::ignore) = co_await tcp.async_read_some(net::buffer(dropped), Await);
    }
    Close(tcp);
}

/// After an answer under TLS: the goodbye goes as the answer did, and the client's is awaited for `GoodbyeTimeout` at
/// most. The connection stays open either way, for its reader to take the rest.
net::awaitable<void> SayGoodbye(TlsStream& stream, std::chrono::milliseconds timeout) {
    auto& tcp = stream.next_layer();
    if (!tcp.socket().is_open()) co_return;
    {
        const ReaderWatch watch(tcp, timeout);
        if (co_await stream.SayGoodbye()) co_return;
    }
    const Deadline deadline(tcp.socket(), GoodbyeTimeout);
    co_await stream.Shutdown();
}

/// How much of a request a read takes.
enum class Extent { Head, Message };

template <class Stream>
net::awaitable<Error> ReadMore(Stream& stream, beast::flat_buffer& buffer, const Parser& parser) {
    // As little as the buffer has room for already, so that a connection that waits holds no more.
    const auto room = beast::read_size(buffer, ReadSize);
    if (room == 0) co_return http::error::buffer_overflow;
    const auto [error, count] = co_await stream.async_read_some(buffer.prepare(room), Await);
    buffer.commit(count);
    if (error == net::error::eof)
        co_return parser.got_some() ? http::error::partial_message : http::error::end_of_stream;
    co_return error;
}

/// Reads into `parser` as Beast's own reads do, but refuses at once a line that ends otherwise than in CRLF, on which
/// they would wait until the deadline, and a head over `LargestHead` in all: the parser weighs only the part of the
/// head that it still holds, not the lines that it has taken already.
template <class Stream>
net::awaitable<Error> Read(Stream& stream, beast::flat_buffer& buffer, Parser& parser, Extent extent) {
    // Else the body that came with a head would be parsed before the head is weighed.
    parser.eager(extent == Extent::Message);
    const auto done = [&] { return extent == Extent::Head ? parser.is_header_done() : parser.is_done(); };
    const auto tooLong = [&](std::size_t head) { return extent == Extent::Head && head > LargestHead; };
    LineEnds lines;
    std::size_t taken = 0;
    Error error;
    while (!error && !done()) {
        if (buffer.size() > 0) {
            const auto count = parser.put(buffer.data(), error);
            buffer.consume(count);
            lines.Taken(count);
            taken += count;
            if (error != http::error::need_more) continue;
            const std::string_view held(static_cast<const char*>(buffer.data().data()), buffer.size());
            if (lines.Broken(held)) co_return http::error::bad_line_ending;
            if (tooLong(taken + held.size())) co_return http::error::header_limit;
        }
        error = co_await ReadMore(stream, buffer, parser);
    }
    if (!error && tooLong(taken)) co_return http::error::header_limit;
    co_return error;
}

/// One request and its answer, or a refusal; true for a refusal, whose client may still be sending. The stream's
/// expiry is the request's deadline.
template <class Stream>
net::awaitable<bool> Converse(Stream& stream, beast::flat_buffer& buffer, Waiting& waiting, const Venue& venue) {
    Parser parser;
    parser.header_limit(LargestHead);
    // A declared length is weighed by the route, and the chunks of a body that has none as they come.
    parser.body_limit(boost::none);
    Error error = co_await Read(stream, buffer, parser, Extent::Head);
    auto route = error ? RefusalOf(error) : RouteOf(parser);
    if (route == Route(HttpMethod::Post)) {
        if (beast::iequals(parser.get()[http::field::expect], "100-continue")) {
            http::response<http::empty_body> proceed(http::status::continue_, parser.get().version());
            std::tie(error, std::ignore) = co_await http::async_write(stream, proceed, Await);
        }
        if (!error) {
            parser.body_limit(LargestBackendRequest);
            error = co_await Read(stream, buffer, parser, Extent::Message);
        }
        if (error) route = RefusalOf(error);
    }
    if (!route) co_return false;
    waiting.End();

    const auto* method = std::get_if<HttpMethod>(&*route);
    HttpResponse response =
        method ? co_await Respond(venue, *method, parser.get()) : HttpResponse{.status = std::get<int>(*route)};
    co_await Send(stream, MessageOf(response, method ? *method : HttpMethod::Get), venue.sendTimeout);
    co_return method == nullptr;
}

net::awaitable<void> ServeTls(beast::tcp_stream tcp, Clock::time_point deadline, Crowd::Place& place,
                              const Venue& venue) {
    // A client costs no TLS state until its first record is whole.
    std::optional<std::vector<unsigned char>> first;
    {
        const Waiting waiting(place, tcp);
        first = co_await ReadFirstRecord(tcp);
    }
    if (!first) co_return;
    TlsStream stream(std::move(tcp), *venue.tls);
    auto& lowest = stream.next_layer();
    lowest.expires_at(deadline);
    Waiting waiting(place, lowest);
    if (co_await stream.Handshake(std::move(*first))) co_return;
    beast::flat_buffer buffer(LargestHead + 1);
    if (co_await Converse(stream, buffer, waiting, venue)) {
        co_await Linger(lowest);
        co_return;
    }
    co_await SayGoodbye(stream, venue.sendTimeout);
    co_await Release(lowest, venue.sendTimeout);
}

}  // namespace

net::awaitable<void> Serve(net::ip::tcp::socket socket, Clock::time_point accepted, std::shared_ptr<Crowd::Place> place,
                           const Venue& venue) {
    const auto deadline = accepted + venue.deadline;
    beast::tcp_stream tcp(std::move(socket));
    tcp.expires_at(deadline);
    if (venue.tls) {
        co_await ServeTls(std::move(tcp), deadline, *place, venue);
        co_return;
    }
    beast::flat_buffer buffer(LargestHead + 1);
    Waiting waiting(*place, tcp);
    if (co_await Converse(tcp, buffer, waiting, venue)) {
        co_await Linger(tcp);
    } else {
        co_await Release(tcp, venue.sendTimeout);
    }
}

}  // namespace quillon
