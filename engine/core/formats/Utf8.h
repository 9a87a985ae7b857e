#pragma once

#include <string>
#include <string_view>

namespace quillon {

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

/// Each malformed sequence becomes one replacement character, and swallows nothing valid that follows it.
std::u32string DecodeUtf8(std::string_view text);

/// What is no character (a surrogate, a value past U+10FFFF) is written as the replacement character.
std::string EncodeUtf8(std::u32string_view text);

}  // namespace quillon
