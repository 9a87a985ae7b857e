/*
 * Writes pictures and an index into a temporary `sprites` folder and reads them back through
 * `ArtLibrary`. The small pictures share one texture, while a large one has a texture that lives
 * as long as its sprite is held and is decoded when its pixels are first taken. Damaged files must
 * give errors or log lines that name them.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/render/ArtLibrary.h"
#include "engine/shell/sdl/SdlImageCodec.h"
#include "tests/support/TempDir.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Counts the pictures that it decodes.
struct CountingCodec final : IImageCodec {
    Bitmap Decode(std::string_view bytes) const override {
        ++decoded;
        return codec.Decode(bytes);
    }
    std::string EncodePng(const Bitmap& bitmap) const override { return codec.EncodePng(bitmap); }

    SdlImageCodec codec;
    mutable int decoded = 0;
};

class PictureFilesTest : public testing::Test {
protected:
    void Write(const std::string& name, std::string_view bytes) const {
        std::filesystem::create_directories(folder / "sprites");
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete when the method returns.
        std::ofstream(folder / "sprites" / name, std::ios::binary) << bytes;
    }

    TempDir folder;
    std::shared_ptr<IImageCodec> codec = std::make_shared<SdlImageCodec>();
    // The third pixel is clear but has a colour, so comparing pictures also shows whether hidden
    // colours survive.
    Bitmap picture{{2, 2}, {{1, 2, 3, 4}, {5, 6, 7, 255}, {9, 10, 11, 0}, {13, 14, 15, 128}}};
};

TEST_F(PictureFilesTest, SpritesComeByKeyWithTheirMetrics) {
    Write("panel.png", codec->EncodePng(picture));
    Write("plain.png", codec->EncodePng(picture));
    Write("index.json", R"({"panel": {"border": [1, 2, 3, 4], "pixelsPerUnit": 0.25}})");
    ArtLibrary art(folder.Path(), codec);

    const Sprite panel = art.GetSprite("panel");
    EXPECT_EQ(panel.name, "panel");
    EXPECT_EQ(panel.border, (Insets{1, 2, 3, 4}));
    // 2 pixels at 0.25 per unit make 8 units; `plain` has no entry in the index and measures 1,
    // which is 2 pixels per unit.
    EXPECT_EQ(panel.Size(), Vec2(8));
    EXPECT_EQ(art.GetSprite("panel"), panel);
    EXPECT_EQ(art.GetSprite("plain").Size(), Vec2(1));
    EXPECT_EQ(art.GetSprite("plain").texture, panel.texture);
    EXPECT_EQ(art.LoadReadableSprite("plain").texture->Read(), picture);
}

TEST_F(PictureFilesTest, ALargeSpriteIsKeptOnlyWhileItIsHeld) {
    Write("banner.png", codec->EncodePng(Bitmap({900, 4})));
    ArtLibrary art(folder.Path(), codec);
    Sprite held = art.GetSprite("banner");
    EXPECT_EQ(art.GetSprite("banner"), held);

    // The exchanged sprite is a temporary that dies with this statement, and with it goes the last
    // reference to the texture.
    const std::weak_ptr texture = std::exchange(held, {}).texture;
    EXPECT_TRUE(texture.expired());
    EXPECT_EQ(art.GetSprite("banner").texture->Width(), 900);
}

TEST_F(PictureFilesTest, ALargeSpriteIsDecodedOnlyWhenARendererFirstAsksForItsPixels) {
    Bitmap banner({900, 4}, {10, 20, 30, 255});
    banner.At({899, 3}) = {200, 100, 0, 128};
    Write("banner.png", codec->EncodePng(banner));
    // A PNG's signature and header take 33 bytes, so 60 keep the size readable but cut the pixels
    // short.
    Write("cut.png", codec->EncodePng(banner).substr(0, 60));
    const auto counting = std::make_shared<CountingCodec>();
    ArtLibrary art(folder.Path(), counting);

    const Sprite sprite = art.GetSprite("banner");
    EXPECT_EQ(sprite.Size(), Vec2(450, 2));
    EXPECT_EQ(counting->decoded, 0);
    const auto patches = sprite.texture->TakePatches(true);
    ASSERT_EQ(patches.size(), 1U);
    EXPECT_EQ(patches.front().pixels, banner);
    EXPECT_TRUE(sprite.texture->TakePatches(false).empty());
    EXPECT_EQ(counting->decoded, 1);

    // Damage that only decoding finds is logged when the picture is drawn, and it is drawn clear.
    log::Capture errors;
    const Sprite cut = art.GetSprite("cut");
    EXPECT_EQ(cut.texture->Size(), Vec2Int(900, 4));
    EXPECT_EQ(cut.texture->TakePatches(true).front().pixels, Bitmap({900, 4}));
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("cut.png")));
}

TEST_F(PictureFilesTest, BadFilesAreErrorsThatNameThem) {
    // The header survives here too, but a small picture is decoded at once, so `GetSprite` itself
    // throws.
    Write("cut.png", codec->EncodePng(picture).substr(0, 45));
    Write("text.png", "<html>Not found</html>");
    Write("empty.png", "");
    ArtLibrary art(folder.Path(), codec);
    for (const char* key : {"cut", "text", "empty", "missing"}) {
        EXPECT_THAT([&] { art.GetSprite(key); }, ThrowsMessage<ImageError>(HasSubstr(key + std::string(".png"))));
    }

    // The index is read by the constructor, so a new library is needed to meet the bad entry.
    Write("index.json", R"({"cut": {"border": "wide"}})");
    EXPECT_THAT([&] { ArtLibrary(folder.Path(), codec); }, ThrowsMessage<ImageError>(HasSubstr("index.json")));
}

}  // namespace
}  // namespace quillon
