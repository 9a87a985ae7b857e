#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace quillon {

/// The number that is the whole of `text`, with no spaces and no "+". An integer may be given its base.
template <class T, class... Base>
std::optional<T> ParseNumber(std::string_view text, Base... base) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace quillon
