/*
 * Checks the UTF-8 conversions at the edges of each length and with malformed bytes.
 */
#include <gtest/gtest.h>

#include "engine/core/formats/Utf8.h"

namespace quillon {
namespace {

TEST(Utf8, GoesBothWaysAtEveryLength) {
    const std::string bytes = "a\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xE2\x82\xAC\xF0\x90\x80\x80\xF4\x8F\xBF\xBF";
    const std::u32string characters{U'a', 0x7F, 0x80, 0x7FF, 0x800, 0x20AC, 0x10000, 0x10FFFF};
    EXPECT_EQ(DecodeUtf8(bytes), characters);
    EXPECT_EQ(EncodeUtf8(characters), bytes);
    // A surrogate and a value past the last character.
    EXPECT_EQ(EncodeUtf8(std::u32string{0xD800, 0x110000}), "\uFFFD\uFFFD");
}

TEST(Utf8, ReplacesWhatIsMalformedAndKeepsWhatFollows) {
    for (const std::string bad : {"\x80", "\xFF", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        // The bad bytes stand both before a valid letter and at the very end, where a sequence is
        // cut short by the end of text.
        EXPECT_EQ(DecodeUtf8(bad + "z" + bad), U"\uFFFDz\uFFFD") << testing::PrintToString(bad);
    }
}

}  // namespace
}  // namespace quillon
