/*
 * Splits an address into scheme, host, port and target, and joins it again. Redirect references
 * are made into full addresses and go through the same parser, so its checks hold for them too.
 * The parser lowers hosts, which the in-process and loopback tests rely on.
 */
#include "engine/net/Url.h"

#include <algorithm>

#include <arpa/inet.h>
#include <fmt/format.h>

#include "engine/core/formats/ParseNumber.h"
#include "engine/net/Ascii.h"

namespace quillon {
namespace {

constexpr auto Nowhere = std::string_view::npos;

bool IsHost(const std::string& host) {
    if (host.starts_with('[') && host.ends_with(']')) {
        // inet_pton takes the address without its brackets: "[::1]" is checked as "::1".
        in6_addr address{};
        return inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &address) == 1;
    }
    return !host.empty() && std::ranges::all_of(host, [](char c) {
        return detail::IsAsciiAlphanumeric(c) || c == '-' || c == '.' || c == '_';
    });
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7F; })) return std::nullopt;
    text = text.substr(0, text.find('#'));

    const std::size_t schemeEnd = text.find("://");
    const std::string scheme = detail::LowerAscii(text.substr(0, schemeEnd));
    if (schemeEnd == Nowhere || (scheme != "http" && scheme != "https")) return std::nullopt;
    text.remove_prefix(schemeEnd + 3);

    Url url{.secure = scheme == "https"};
    std::string_view authority = text.substr(0, text.find_first_of("/?"));
    text.remove_prefix(authority.size());
    // The target already holds a "/", so the text's own is skipped: "/a" stays "/a", and "?x=1"
    // becomes "/?x=1".
    url.target += text.substr(text.starts_with('/') ? 1 : 0);

    // A final "]" means that the colons belong to an IPv6 address, while "[::1]:8080" does have a
    // port.
    if (const std::size_t colon = authority.rfind(':'); colon != Nowhere && !authority.ends_with(']')) {
        const auto port = ParseNumber<unsigned>(authority.substr(colon + 1), 10);
        if (!port || *port == 0 || *port > 65535) return std::nullopt;
        url.port = static_cast<int>(*port);
        authority = authority.substr(0, colon);
    }
    // A final dot would keep "quillon.invalid." from matching its in-process host.
    if (authority.ends_with('.')) authority.remove_suffix(1);
    url.host = detail::LowerAscii(authority);
    if (!IsHost(url.host)) return std::nullopt;
    return url;
}

std::optional<Url> Url::Resolve(std::string_view reference) const {
    // A colon before any other mark ends a scheme, while in "a/b:c" it is part of the path.
    const std::size_t mark = reference.find_first_of(":/?#");
    if (mark != Nowhere && reference[mark] == ':') return Parse(reference);
    if (reference.starts_with("//")) return Parse(fmt::format("{}:{}", secure ? "https" : "http", reference));

    // From "/a/b?x", "c" leads to "/a/c", "/c" to "/c", and "?y" to "/a/b?y".
    std::string base = Path();
    if (reference.starts_with('/')) {
        base.clear();
    } else if (!reference.starts_with('?')) {
        base.erase(base.rfind('/') + 1);
    }
    return Parse(fmt::format("{}{}{}", Origin(), base, reference));
}

std::string Url::Origin() const {
    return fmt::format("{}://{}{}", secure ? "https" : "http", host, port ? fmt::format(":{}", *port) : "");
}

bool Url::IsInProcess() const {
    // The leading dot keeps "notquillon.invalid" out.
    return host == "quillon.invalid" || host.ends_with(".quillon.invalid");
}

bool Url::IsLoopback() const {
    in_addr address{};
    // Only the first byte is compared, so the whole 127 block counts.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24U == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (detail::IsAsciiAlphanumeric(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            // Without the cast, a signed char would print a minus: byte C3 would give "%-3D".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        // Decoding is a single pass: "%2541" gives "%41", not "A".
        const auto byte =
            text.size() >= 3 && text[0] == '%' ? ParseNumber<unsigned>(text.substr(1, 2), 16) : std::nullopt;
        decoded += byte ? static_cast<char>(*byte) : text[0];
        text.remove_prefix(byte ? 3 : 1);
    }
    return decoded;
}

}  // namespace quillon
