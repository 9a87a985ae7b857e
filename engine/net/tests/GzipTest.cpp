/*
 * Checks that gzip packing and unpacking agree with each other and with a fixed sample, and that
 * unpacking throws on damaged or oversized input.
 */
#include <gtest/gtest.h>

#include "engine/net/Gzip.h"

namespace quillon {
namespace {

using namespace std::string_view_literals;

TEST(Gzip, ReadsWhatAnotherPackerWrote) {
    constexpr auto Hello =
        "\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\xcb\x48\xcd\xc9\xc9\x07\x00\x86\xa6\x10\x36\x05\x00\x00\x00"sv;
    EXPECT_EQ(GzipUnpack(Hello), "hello");
    // Members that follow one another unpack to their joined contents.
    EXPECT_EQ(GzipUnpack(std::string(Hello) + GzipPack("") + GzipPack(" again")), "hello again");
}

TEST(Gzip, StopsAtTheBound) {
    const std::string plain(300'000, 'x');
    const std::string packed = GzipPack(plain);
    EXPECT_LT(packed.size(), 1000);
    // The bound is inclusive: 300'000 bytes pass under a bound of 300'000 and throw under 299'999.
    EXPECT_EQ(GzipUnpack(packed, plain.size()), plain);
    EXPECT_THROW(GzipUnpack(packed, plain.size() - 1), std::runtime_error);
}

TEST(Gzip, RefusesDamage) {
    const std::string packed = GzipPack("The quick brown fox");
    // Every truncation must throw, from no bytes at all to one byte short of the whole.
    for (std::size_t size = 0; size < packed.size(); ++size) {
        EXPECT_THROW(GzipUnpack(packed.substr(0, size)), std::runtime_error) << size;
    }
    std::string altered = packed;
    altered[15] ^= 1;
    EXPECT_THROW(GzipUnpack(altered), std::runtime_error);
    EXPECT_THROW(GzipUnpack(packed + "tail"), std::runtime_error);
}

}  // namespace
}  // namespace quillon
