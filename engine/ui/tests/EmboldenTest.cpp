/*
 * Checks that a bolder glyph gets a larger box and keeps the sharpness of its edges.
 */
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/text/Embolden.h"

namespace quillon {
namespace {

TEST(EmboldenTest, MovesEdgesByWholePixelsAndFractionsWithoutBlurringThem) {
    const GlyphBitmap stem{.offset = {3, 5}, .size = {3, 1}, .coverage = {51, 255, 204}};

    const GlyphBitmap bold = Embolden(stem, 1.5F);

    EXPECT_EQ(bold.offset, Vec2Int(1, 3));
    ASSERT_EQ(bold.size, Vec2Int(7, 5));
    // The left edge moves from 2.8 to 1.3, covering 0.7 of pixel 1, or 178; the right one from 4.8
    // to 6.3, covering 0.3 of pixel 6, or 76.
    const auto middleRow = bold.coverage.begin() + 2 * 7;
    EXPECT_THAT(std::vector(middleRow, middleRow + 7), testing::ElementsAre(0, 178, 255, 255, 255, 255, 76));
}

}  // namespace
}  // namespace quillon
