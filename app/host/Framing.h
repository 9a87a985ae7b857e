#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

namespace quillon {

using RequestParser = boost::beast::http::request_parser<boost::beast::http::string_body>;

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
