/*
 * Loads real fonts through the art library and checks their kerning, metrics and rasterised
 * bitmaps relative to the pen, then checks the error for a file that is no font.
 */
#include <fstream>
#include <numeric>

#include "engine/render/ArtLibrary.h"
#include "engine/shell/sdl/SdlFontFace.h"
#include "tests/support/EngineTest.h"

namespace quillon {
namespace {

using FontFaceTest = EngineTest;

/// Where the ink's weight lies, from the pen.
Vec2 CentreOfInk(const GlyphBitmap& glyph) {
    Vec2 moment;
    for (int i = 0; i < std::ssize(glyph.coverage); ++i) {
        // The coverage is stored row by row: with a width of 4, index 6 is the pixel (2, 1).
        moment += Vec2(glyph.offset + Vec2Int(i % glyph.size.x, i / glyph.size.x)) * Vec2(glyph.coverage[i]);
    }
    // Needs some ink, since a blank glyph would divide by zero.
    return moment / std::accumulate(glyph.coverage.begin(), glyph.coverage.end(), 0.0F);
}

TEST_F(FontFaceTest, KernsAndDrawsFromThePen) {
    for (const char* name : {"Comfortaa-Bold", "Manrope-Medium"}) {
        SCOPED_TRACE(name);
        IFontFace& face = scene.Art().Fonts().Get(name).Face();
        EXPECT_LT(face.Kerning(U'A', U'V'), -0.03F);
        EXPECT_NEAR(face.Kerning(U'H', U'H'), 0, 0.002F);
        EXPECT_TRUE(face.Rasterise({U' ', 20}).coverage.empty());

        const GlyphBitmap capital = face.Rasterise({U'H', 60});
        EXPECT_EQ(capital.offset.y, 0);
        EXPECT_NEAR(capital.size.y, face.Metrics().capHeight * 60, 1);

        // These reach to the left of the pen, and above the font's ascent.
        for (const char32_t character : {U'j', U'\u1EA4'}) {
            const GlyphBitmap plain = face.Rasterise({character, 60});
            const GlyphBitmap outline = face.Rasterise({character, 60, 3});
            // An outline of 3 adds 3 pixels on each side, so the offset drops by 3 and the size
            // grows by 6.
            EXPECT_EQ(outline.offset, plain.offset - 3);
            EXPECT_EQ(outline.size, plain.size + 6);
            // A shift of half a pixel shows in how the coverage is spread, so the centres of the
            // ink are compared.
            EXPECT_NEAR(CentreOfInk(face.Rasterise({character, 60, 0, 0.5F})).x - CentreOfInk(plain).x, 0.5F, 0.1F);
        }
    }
}

TEST_F(FontFaceTest, NamesAFileThatIsNoFont) {
    std::ofstream(dataFolder / "broken.ttf") << "not a font";
    EXPECT_THAT([&] { OpenSdlFontFace(dataFolder / "broken.ttf"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("broken.ttf")));
}

}  // namespace
}  // namespace quillon
