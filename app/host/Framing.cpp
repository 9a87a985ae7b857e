#include "app/host/Framing.h"

#include <algorithm>
#include <vector>

#include <boost/beast/core/string.hpp>

namespace quillon {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;

constexpr std::string_view Chunked = "chunked";

bool IsTokenCharacter(char c) {
    constexpr std::string_view Others = "!#$%&'*+-.^_`|~";
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || Others.find(c) != Others.npos;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Space = " \t";
    const auto first = text.find_first_not_of(Space);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(Space) - first + 1);
}

/// The transfer codings of every Transfer-Encoding line, in the order in which they were applied, each with its
/// parameters; none when one is not named by a token. Empty elements of the list are no codings.
std::optional<std::vector<std::string_view>> CodingsOf(const http::request_header<>& head) {
    std::vector<std::string_view> codings;
    const auto [first, last] = head.equal_range(http::field::transfer_encoding);
    for (auto line = first; line != last; ++line) {
        std::string_view rest = line->value();
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            const auto coding = Trimmed(rest.substr(0, comma));
            rest = comma == rest.npos ? std::string_view() : rest.substr(comma + 1);
            if (coding.empty()) continue;
            const auto name = Trimmed(coding.substr(0, coding.find(';')));
            if (name.empty() || !std::ranges::all_of(name, IsTokenCharacter)) return std::nullopt;
            codings.push_back(coding);
        }
    }
    return codings;
}

std::optional<int> CodingFaultOf(const http::request_header<>& head) {
    const auto codings = CodingsOf(head);
    if (!codings || codings->empty() || !beast::iequals(codings->back(), Chunked)) return 400;
    // Chunked may be applied once only.
    if (std::ranges::count_if(*codings, [](auto coding) { return beast::iequals(coding, Chunked); }) > 1) return 400;
    if (codings->size() > 1) return 501;
    return std::nullopt;
}

}  // namespace

void RequestParser::on_field_impl(http::field name, beast::string_view text, beast::string_view value,
                                  beast::error_code& /*error*/) {
    if (!is_header_done()) get().insert(name, text, value);
}

std::optional<int> FramingFaultOf(const RequestParser& parser) {
    const auto& head = parser.get();
    const bool coded = head.count(http::field::transfer_encoding) > 0;
    if (coded) {
        // The parser refuses a length beside chunked, but not beside another coding.
        if (head.count(http::field::content_length) > 0) return 400;
        if (const auto fault = CodingFaultOf(head)) return fault;
    }
    const bool bodiless = head.method() == http::verb::get || head.method() == http::verb::head;
    if (bodiless && (coded || parser.content_length().value_or(0) > 0)) return 400;
    return std::nullopt;
}

bool LineEnds::Broken(std::string_view held) {
    for (; looked_ < held.size(); ++looked_) {
        const char c = held[looked_];
        if (c == '\n' && (looked_ == 0 || held[looked_ - 1] != '\r')) return true;
        if (c != '\r') continue;
        // Its LF may be on its way.
        if (looked_ + 1 == held.size()) return false;
        if (held[looked_ + 1] != '\n') return true;
    }
    return false;
}

void LineEnds::Taken(std::size_t count) {
    looked_ -= std::min(count, looked_);
}

}  // namespace quillon
