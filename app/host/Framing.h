#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

namespace quillon {

/// Reads a request, but drops the fields of a chunked body's trailer, which the host uses none of. Beast's parser would
/// add them to the head, where one could stand in for a field that a proxy in front read there, such as
/// `Authorization`, or be taken for one that the client never sent in its head.
class RequestParser : public boost::beast::http::request_parser<boost::beast::http::string_body> {
private:
    void on_field_impl(boost::beast::http::field name, boost::beast::string_view text, boost::beast::string_view value,
                       boost::beast::error_code& error) override;
};

/// The status with which a request is refused, whatever its method and route, for the way its head says where the body
/// ends; none when a proxy in front could only agree. A transfer coding list that does not end in one `chunked` is
/// 400, since the body's end is unknown, and one with other codings before `chunked`, which are well formed but not
/// ours, 501. A body on GET or HEAD, which means nothing there, is 400.
std::optional<int> FramingFaultOf(const RequestParser& parser);

/// Watches the bytes that the parser holds while it waits for the end of a line of the head, of a chunk's size or of
/// the trailer. The parser looks for CRLF only, so it would wait for as long as the client sends after a line that
/// ends in a bare LF.
class LineEnds {
public:
    /// Whether `held`, what the parser holds from its front on, ends a line otherwise than in CRLF. Each byte is looked
    /// at once, however often the parser asks for more.
    bool Broken(std::string_view held);

    /// The parser took `count` bytes from the front of what it held.
    void Taken(std::size_t count);

private:
    std::size_t looked_ = 0;
};

}  // namespace quillon
