#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillon {

/// An http or https address. One with a user name, a blank or a control character is none.
struct Url {
    bool secure = true;
    std::string host;  ///< in lower case; an IPv6 address keeps its brackets
    std::optional<int> port;
    std::string target = "/";  ///< the path and the query, still percent-encoded

    static std::optional<Url> Parse(std::string_view text);

    /// Where a `Location` header in this address's answer leads.
    std::optional<Url> Resolve(std::string_view reference) const;

    /// Scheme, host and port, with no "/" after them.
    std::string Origin() const;
    std::string ToString() const { return Origin() + target; }
    std::string Path() const { return target.substr(0, target.find('?')); }

    /// The host lies under the reserved domain `quillon.invalid`.
    bool IsInProcess() const;
    bool IsLoopback() const;
};

/// Writes every byte but letters, digits and "-._~" as "%XX".
std::string PercentEncode(std::string_view text);

/// A "%" with no two hexadecimal digits after it stays as it is, and so does "+".
std::string PercentDecode(std::string_view text);

}  // namespace quillon
