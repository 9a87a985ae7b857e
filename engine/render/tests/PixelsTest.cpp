/*
 * Checks that bitmaps refuse blocks outside them, and that the atlas packs pictures apart on few
 * pages.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteAtlas.h"

namespace quillon {
namespace {

TEST(Bitmap, RefusesToReachOutside) {
    Bitmap bitmap({4, 3});
    EXPECT_THROW(bitmap.At({4, 0}), std::out_of_range);
    EXPECT_THROW(bitmap.Cut({{-1, 0}, {2, 2}}), std::out_of_range);
    // 1 plus the largest int does not fit an int, so a bounds check that adds the two would miss
    // this.
    EXPECT_THROW(bitmap.Cut({{1, 0}, {std::numeric_limits<int>::max(), 1}}), std::out_of_range);
    EXPECT_THROW(bitmap.Paste({3, 2}, Bitmap({1, 2})), std::out_of_range);
    EXPECT_THROW(Bitmap({2, 2}, std::vector<Pixel>(3)), std::invalid_argument);
}

TEST(SpriteAtlas, PacksPicturesApartOnFewPages) {
    SpriteAtlas atlas;
    std::map<std::shared_ptr<Texture>, std::vector<Rect>> pages;
    for (int i = 0; i < 60; ++i) {
        // Widths stay within 20 to 219 and heights within 20 to 199, the same on every run.
        const Sprite sprite = atlas.Add(Bitmap({20 + i * 37 % 200, 20 + i * 53 % 180}));
        // Grown by 8 on every side, so pictures on a page must lie 16 pixels apart.
        const Rect placed = sprite.rect.ToRect().Inset(Insets::All(-8));
        EXPECT_TRUE((Rect{{}, sprite.texture->Size()}.Contains(placed)));
        for (const Rect& other : pages[sprite.texture]) EXPECT_TRUE(other.Intersection(placed).IsEmpty());
        pages[sprite.texture].push_back(placed);
    }
    EXPECT_LE(pages.size(), 2U);
    // Wider than `PageSide`, so it gets a texture of exactly its size.
    EXPECT_EQ(atlas.Add(Bitmap({1100, 30})).texture->Size(), Vec2Int(1100, 30));
}

}  // namespace
}  // namespace quillon
