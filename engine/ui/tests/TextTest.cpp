/*
 * Tests text from line breaking to the quads that are painted, using block fonts whose widths are
 * easy to reckon: a letter of Narrow is half the font size wide and a line is as tall as the size,
 * so at size 40 a letter takes 20 by 40 units. Shape and Wrap test shaping and breaking without a
 * node, while the other tests mostly go through a Text in the scene. `rasterised` lists the glyphs
 * that were really drawn into the atlas, which shows when cached ones were used again.
 */
#include "engine/core/formats/Utf8.h"
#include "engine/ui/graphics/Painter.h"
#include "engine/ui/tests/BlockFontTest.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextTest : public BlockFontTest {
protected:
    ShapedText Shape(std::string_view text) {
        FontLibrary& fonts = scene.Art().Fonts();
        return ShapedText::From(Markup::Parse(text), fonts, fonts.Get("Narrow"));
    }

    /// The lines, joined by bars, when so many letters fit one.
    std::string Wrap(std::string_view text, int letters) {
        const ShapedText shaped = Shape(text);
        std::u32string joined;
        // Widths here are in multiples of the font size, so n letters of half that width need n /
        // 2.
        for (const TextLine& line : BreakLines(shaped.letters, static_cast<float>(letters) / 2)) {
            for (const Letter& letter : line.letters) joined += letter.code;
            joined += U'|';
        }
        return EncodeUtf8(joined);
    }

    // Steps before painting, since Text::Draw compares frame numbers to tell a tween from a jump.
    // The span owns nothing, so copy a vertex that must last beyond the next frame.
    std::span<const Vertex> DrawFrame() {
        Step();
        return painter.Paint().GetMesh().Vertices();
    }

    Painter painter{scene};
};

/// Whether every texel meets a pixel.
bool IsCrisp(std::span<const Vertex> vertices) {
    return !vertices.empty() && std::ranges::all_of(vertices, [](const Vertex& vertex) {
        // The distance between a vertex's place in the atlas and on the screen must be a whole
        // number of pixels. A fraction would blur the glyph. An empty mesh does not pass.
        const Vec2 offset = vertex.uv * Vec2(GlyphAtlas::PageSide) - vertex.position;
        return glm::distance(offset, glm::round(offset)) < 0.01F;
    });
}

/// The pixel where a point of the atlas shows on the first quad.
Vec2 PositionOf(Vec2 uv, std::span<const Vertex> quad) {
    // Corners 0 and 2 are opposite, so mixing between them by the share of the uv range finds any
    // point of an unrotated quad.
    return glm::mix(quad[0].position, quad[2].position, (uv - quad[0].uv) / (quad[2].uv - quad[0].uv));
}

TEST_F(TextTest, BreaksLines) {
    // Spaces at a break vanish, but those that start a paragraph stay, and a final newline adds no
    // line. A hyphen allows a break in "well-made" but not before the digits of "-15". A width of
    // 0 still takes one letter a line. Bytes that are not UTF-8 and letters without a glyph become
    // question marks, and markup that is not a complete known tag is shown as written.
    const std::vector<std::tuple<std::string, int, std::string>> cases{
        {"one two three", 7, "one two|three|"},
        {"one    two", 4, "one|two|"},
        {"one \r\n\n  two\n", 9, "one||  two|"},
        {"well-made", 6, "well-|made|"},
        {"at -15", 5, "at|-15|"},
        {"a unbroken", 3, "a|unb|rok|en|"},
        {"ab", 0, "a|b|"},
        {"a 5\u00A0m", 4, "a|5\u00A0m|"},
        {"a\xFF\u2605\uFE0F", 9, "a??|"},
        {"1 < 2 <b> <color=red>x<", 40, "1 < 2 <b> <color=red>x<|"},
        {"<<color=#fff>x</color></color>>", 9, "<x>|"},
    };
    for (const auto& [text, letters, lines] : cases) EXPECT_EQ(Wrap(text, letters), lines) << text;
}

TEST_F(TextTest, MeasuresWithKerningFallbackAndLineSpacing) {
    const auto preferred = [&](Text::Options options) {
        return AddText(root, {100, 10}, std::move(options))->PreferredSize();
    };
    // Kerning depends on the order: AV is drawn 10 units closer, VA is not.
    EXPECT_EQ(preferred({.text = "VA"}), Vec2(40, 40));
    EXPECT_EQ(preferred({.text = "AV"}), Vec2(30, 40));
    // The accented letter comes from the fallback font and is 40 wide, next to 20 for the a.
    EXPECT_EQ(preferred({.text = "aé"}), Vec2(60, 40));
    // The width is that of the unbroken line, 7 * 20, while the height is for the 100 unit box,
    // where the text breaks in two: 40 + 1.5 * 40 = 100.
    EXPECT_EQ(preferred({.text = "abc def", .lineSpacing = 1.5F}), Vec2(140, 100));
    EXPECT_EQ(preferred({.text = "abc def", .wrap = false}), Vec2(140, 40));
    EXPECT_EQ(preferred({.text = "</link>", .wrap = false, .tags = false}), Vec2(140, 40));
    EXPECT_EQ(preferred({}), Vec2(0, 0));
}

TEST_F(TextTest, AlignsEachLineInTheBox) {
    const ShapedText text = Shape("abcd \nx");
    const auto lastPen = [&](Align align) {
        return TextLayout::Set(text, {.size = 40, .align = align}, {200, 200}).letters.back().pen;
    };
    // Pens are measured from the top left corner with y up. The first baseline is at -30 and the
    // second at -70. Centred, the 80 high block starts 60 lower, and the 20 wide x starts at (200
    // - 20) / 2 = 90.
    EXPECT_EQ(lastPen(Align::TopLeft), Vec2(0, -70));
    EXPECT_EQ(lastPen(Align::Center), Vec2(90, -130));
    EXPECT_EQ(lastPen(Align::BottomRight), Vec2(180, -190));
}

TEST_F(TextTest, ShrinksUntilItFitsWithNoWordSplit) {
    const auto text = AddText(root, {100, 200}, {.text = "abcdefgh ij", .minSize = 20});
    // Eight letters of half the size must fit 100 units, so the size is 100 / 4 = 25, and "ij"
    // goes to a second line.
    EXPECT_EQ(text->ShownFontSize(), 25);
    EXPECT_EQ(text->LineCount(), 2);
    EXPECT_FALSE(text->Overflows());

    text->GetNode().SetSize({100, 30});
    // Even at the least size two lines need 40 units of height and the box has 30.
    EXPECT_EQ(text->ShownFontSize(), 20);
    EXPECT_TRUE(text->Overflows());

    text->SetText("ok");
    // One line may now be as tall as the box, so the size grows back to 30. Without a least size
    // it returns to 40 and overflows.
    EXPECT_EQ(text->ShownFontSize(), 30);

    text->SetMinFontSize(std::nullopt);
    EXPECT_TRUE(text->Overflows());
    // Two letters at size 40 are 40 wide, one unit more than the box.
    text->GetNode().SetSize({39, 40});
    text->SetWrap(false);
    EXPECT_TRUE(text->Overflows());
}

TEST_F(TextTest, FitsOnlyWhenWholeWordsLieInTheBox) {
    struct Case {
        std::string text;
        Vec2 box;
        bool wrap = true;
        // At size 40 four letters take 80 units and fit a width of 100, while eight take 160 and
        // would have to be split or stick out.
        bool fits;
    };
    // A letter is half the size wide.
    for (const Case& example : {Case{"abcd", {100, 60}, true, true}, Case{"abcd ef", {100, 200}, true, true},
                                Case{"abcdefgh", {100, 200}, true, false}, Case{"abcd", {100, 20}, true, false},
                                Case{"abcdefgh", {100, 200}, false, false}, Case{"", {10, 10}, true, true}}) {
        SCOPED_TRACE(example.text);
        const auto text = AddText(root, example.box, {.text = example.text, .wrap = example.wrap});
        EXPECT_EQ(text->Fits(), example.fits);
    }
    // Shrinking as far as it may mends a split word.
    EXPECT_TRUE(AddText(root, {100, 200}, {.text = "abcdefgh", .minSize = 20})->Fits());
}

TEST_F(TextTest, FindsTheLinkUnderAPoint) {
    const auto text =
        AddText(root, {120, 80}, {.text = R"(a <link="x?y=1">bc de</link> <link=z>f)", .align = Align::TopLeft});
    // Doubled, a letter covers 40 by 80 units. The text breaks into "a bc" above and "de f" below,
    // so the first link spans both lines. The misses are the a, the space between the links, the
    // room right of the c and a point above the box.
    text->GetNode().SetScale(2);
    EXPECT_EQ(text->LinkAt({100, 120}), (TextLink{0, "x?y=1"}));
    EXPECT_EQ(text->LinkAt({20, 40}), (TextLink{0, "x?y=1"}));
    EXPECT_EQ(text->LinkAt({140, 40}), (TextLink{1, "z"}));
    for (const Vec2& beside : {Vec2(20, 120), Vec2(100, 40), Vec2(200, 120), Vec2(100, 170)}) {
        EXPECT_EQ(text->LinkAt(beside), std::nullopt);
    }
}

TEST_F(TextTest, ColoursNestOverTheOutlineAndFadeWithTheText) {
    const auto text =
        AddText(root, {400, 80}, {.text = "<color=#ff0000>a<color=#00ff00>b</color>c</color>d", .outline = {4}});
    text->SetColor({0, 0, 1, 0.2F});
    const auto vertices = DrawFrame();
    std::vector<Pixel> colors;
    // Each quad has four vertices of one colour, so every fourth is enough. All outlines come
    // before all letters, or an outline would cover its neighbour.
    for (std::size_t i = 0; i < vertices.size(); i += 4) colors.push_back(vertices[i].color);
    // Colours are premultiplied: an alpha of 0.2 is 51, and red scales to 51 with it. The tags
    // replace the text's colour but keep its alpha.
    const Pixel black{0, 0, 0, 51}, red{51, 0, 0, 51}, green{0, 51, 0, 51}, blue{0, 0, 51, 51};
    EXPECT_THAT(colors, ElementsAre(black, black, black, black, red, green, red, blue));
}

TEST_F(TextTest, IsRasterisedAtTheSizeShownAndStaysIsCrisp) {
    const auto text = AddText(root, {301, 81}, {.text = "abc"});
    // The windows show 0.5 and 2 pixels per unit, so size 40 is rasterised at 20 and at 80.
    for (const auto& [window, size] : {std::pair(Vec2Int(540, 960), 20), {{2160, 3840}, 80}}) {
        scene.SetViewport(Viewport(window));
        DrawFrame();
        EXPECT_EQ(rasterised.back().size, size);

        const auto count = rasterised.size();
        // The shift is a fraction of a pixel, so the quads must be snapped to stay crisp, and the
        // same glyphs must serve.
        text->GetNode().SetAnchoredPosition(text->GetNode().AnchoredPosition() + 10.3F);
        EXPECT_TRUE(IsCrisp(DrawFrame()));
        EXPECT_EQ(rasterised.size(), count);
        EXPECT_FALSE(painter.NeedsPainting());
    }
}

TEST_F(TextTest, GlidesThroughAScaleTweenOnFewGlyphsAndThenTurnsCrisp) {
    const auto text = AddText(root, {300, 100}, {.text = "a", .size = 100});
    const Vertex natural = DrawFrame().front();
    // Scales run from 1.01 to 1.2, within the stretch of 1.3 that RasterScale allows, so the glyph
    // of 50 pixels serves the whole tween.
    for (int frame = 5; frame <= 100; ++frame) {
        const float scale = 1 + static_cast<float>(frame) * 0.002F;
        text->GetNode().SetScale(scale);
        ASSERT_LT(glm::distance(PositionOf(natural.uv, DrawFrame()), natural.position * scale), 0.05F);
        ASSERT_TRUE(painter.NeedsPainting());
    }
    EXPECT_EQ(rasterised.size(), 1);

    // The scale has not changed since the last frame, so the glyph is taken at its true size, 100
    // * 0.5 * 1.2 = 60.
    EXPECT_TRUE(IsCrisp(DrawFrame()));
    EXPECT_EQ(rasterised.back().size, 60);
    EXPECT_FALSE(painter.NeedsPainting());
}

TEST_F(TextTest, OutlivesThePagesOfAFullAtlas) {
    AddText(root, {300, 100}, {.text = "abc"});
    const auto before = DrawFrame().size();
    // A weak pointer, so that the test itself does not keep the page alive.
    const std::weak_ptr page = painter.Paint().GetMesh().Batches().front().textures.front();

    FontLibrary& fonts = scene.Art().Fonts();
    // Twenty glyphs of size 1000 push the atlas to its limit and force out the page that holds the
    // text's letters.
    for (char32_t character = 0; character < 20; ++character) {
        fonts.Atlas().Get(fonts.Get("Wide").Face(), {character, 1000});
    }
    EXPECT_EQ(fonts.Atlas().PageCount(), GlyphAtlas::MaxPages);
    // The text must notice that its page is gone and build its mesh again. Only after this frame
    // can the page expire, since the old mesh still refers to it.
    EXPECT_EQ(DrawFrame().size(), before);
    EXPECT_TRUE(page.expired());
}

TEST_F(TextTest, NamesAFontThatIsMissing) {
    const auto text = root.AddChild("Text")->Add<Text>(Text::Options{.text = "a", .font = "Gothic"});
    // The font is looked up when the text is first shaped, so the error comes from measuring and
    // not from adding the component.
    EXPECT_THAT([&] { text->PreferredSize(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("Gothic")));
}

}  // namespace
}  // namespace quillon
