/*
 * Turns UTF-8 into code points and back, with the replacement character for whatever is malformed
 * or no character. Decoding takes one character after another off the front of a view until it is
 * empty. One table of least values serves both ways: decoding refuses overlong forms by it,
 * encoding finds the shortest length.
 */
#include "engine/core/formats/Utf8.h"

#include <array>
#include <bit>

namespace quillon {
namespace {

/// The least character that needs a sequence of that many bytes.
constexpr std::array<char32_t, 5> LeastOfLength{0, 0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

// `text` must not be empty. The lead byte is taken in every case, so the decoding loop comes to an
// end.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return ReplacementCharacter;

    char32_t value = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that breaks the sequence stays in `text`, to be read as the next lead.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return ReplacementCharacter;
        value = value << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return value >= LeastOfLength[length] && IsCharacter(value) ? value : ReplacementCharacter;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += TakeCharacter(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (char32_t value : text) {
        if (!IsCharacter(value)) value = ReplacementCharacter;
        int length = 4;
        while (value < LeastOfLength[length]) --length;
        int shift = 6 * (length - 1);
        // For U+20AC the length is 3: 0xFF00 >> 3 is 0x1FE0, 0x20AC >> 12 is 2, and the cast keeps
        // 0xE2.
        encoded += static_cast<char>(length == 1 ? value : 0xFF00 >> length | value >> shift);
        while ((shift -= 6) >= 0) encoded += static_cast<char>(0x80 | (value >> shift & 0x3F));
    }
    return encoded;
}

}  // namespace quillon
