/*
 * Draws small scenes through Painter and Renderer into an off-screen picture, then checks its
 * pixels, the draw calls and the texture count. A test usually builds nodes under `root` with Box
 * or Block, calls Shoot, and reads `picture` through At or Count, so a change to the scene shows
 * only after another Shoot. Positions are in units from the lower left, and unless a test sets its
 * own viewport a pixel covers two units each way. Expected counts are therefore areas in units
 * divided by four.
 */
#include "engine/render/SpriteAtlas.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/gl/Renderer.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/FullWindow.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Painter.h"
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/graphics/Shape.h"
#include "engine/ui/graphics/SpriteMask.h"
#include "tests/support/SceneTest.h"

namespace quillon {
namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

/// Red and green below, blue and white above.
Bitmap Quarters() {
    return {{2, 2}, {Pixel::From(Red), Pixel::From(Green), Pixel::From(Blue), Pixel::From(Color::White)}};
}

// Compares red, green and blue only, each within 0.02, which is about 5 steps of 255. That lets a
// half-covered 0.5 match a stored 128. Alpha is not looked at.
MATCHER_P(Is, color, color.ToString()) {
    const Color seen = arg.ToColor();
    *result_listener << "which is " << seen.ToString();
    return std::max({std::abs(seen.r - color.r), std::abs(seen.g - color.g), std::abs(seen.b - color.b)}) < 0.02F;
}

/// Real pixels on black, at two units to the pixel.
class PaintingTest : public SceneTest {
protected:
    static Node& Box(Node& parent, Vec2 corner, Vec2 size) {
        return *parent.AddChild("Box", {.size = size, .anchor = Anchor::BottomLeft, .offset = corner});
    }
    static Node& Block(Node& parent, Vec2 corner, Vec2 size, Color color) {
        return Box(parent, corner, size).Add<Image>(Image::Options{.color = color})->GetNode();
    }

    void Shoot() { picture = renderer.Capture(painter.Paint()); }
    // Takes units and truncates to a pixel: (51, 48) becomes column 25 of row 24. Window y runs
    // down while the rows of the picture run up, hence the subtraction.
    Pixel At(float x, float y) const {
        const Vec2 pixel = scene.GetViewport().ToWindow({x, y});
        return picture.At(Vec2Int(pixel.x, picture.Height() - pixel.y));
    }
    // Matches whole pixels exactly, so a blended edge pixel counts for no colour. Exact totals
    // need shapes whose edges fall on pixel borders.
    auto Count(Color color) const { return std::ranges::count(picture.Pixels(), Pixel::From(color)); }

    // Declared before the renderer, so the context exists when the renderer is built and is
    // destroyed after it.
    OffscreenContext context;
    Renderer renderer;
    Painter painter{scene};
    Bitmap picture;
};

TEST_F(PaintingTest, SpritesStandUprightAndAreCutTintedAndFitted) {
    const Sprite whole = Sprite::Of(Quarters(), Filter::Nearest);
    Box(root, {0, 0}, {100, 100}).Add<Image>(Image::Options{.sprite = whole});
    // Only the white texel is cut out, so the tint alone gives the colour: green at half alpha
    // over black is (0, 0.5, 0).
    Box(root, {200, 0}, {100, 100})
        .Add<Image>(Image::Options{.sprite = {whole.texture, {{1, 1}, {1, 1}}}, .color = Green.WithAlpha(0.5F)});
    // The square picture takes 100 of the 300 units and stands at the left, from 400 to 500. So
    // 495 is in its green half and 505 is bare.
    Box(root, {400, 0}, {300, 100}).Add<Image>(Image::Options{.sprite = whole, .keepAspect = true});
    // Fully round corners leave a disc of radius 50 about (850, 50). The point (830, 70) is 28
    // units from the centre, and (805, 95) is 64 away, outside.
    Box(root, {800, 0}, {100, 100}).Add<Image>(Image::Options{.sprite = whole, .radius = Corners::Round});
    Shoot();

    EXPECT_THAT(At(48, 48), Is(Red));
    EXPECT_THAT(At(51, 48), Is(Green));
    EXPECT_THAT(At(48, 51), Is(Blue));
    EXPECT_THAT(At(202, 2), Is(Color{0, 0.5F, 0}));
    EXPECT_THAT(At(495, 5), Is(Green));
    EXPECT_THAT(At(505, 5), Is(Color::Black));
    EXPECT_THAT(At(830, 70), Is(Blue));
    EXPECT_THAT(At(805, 95), Is(Color::Black));
}

TEST_F(PaintingTest, NineSliceKeepsItsBorder) {
    Bitmap frame({3, 3}, Pixel::From(Red));
    frame.At({1, 1}) = Pixel::From(Green);
    Sprite sprite = Sprite::Of(frame, Filter::Nearest);
    // At 0.1 pixels per unit each texel is 10 units wide, so the border of 10 is just the outer
    // ring of the frame.
    sprite.pixelsPerUnit = 0.1F;
    sprite.border = Insets::All(10);
    Box(root, {0, 0}, {400, 200}).Add<Image>(Image::Options{.sprite = sprite});
    Shoot();

    // The box is 200 by 100 pixels and the border takes 5 on each side, which leaves 190 by 90 for
    // the stretched middle.
    EXPECT_EQ(Count(Green), 190 * 90);
    EXPECT_EQ(Count(Red), 200 * 100 - 190 * 90);
}

TEST_F(PaintingTest, FillsShowTheirShareOfThePicture) {
    const auto image =
        Box(root, {0, 0}, {200, 200}).Add<Image>(Image::Options{.sprite = Sprite::Of(Quarters(), Filter::Nearest)});
    // How many eighths of the whole are red, green, blue and white.
    const std::tuple<Fill, float, std::array<int, 4>> cases[] = {
        {Fill::FromLeft, 0.75F, {2, 1, 2, 1}},   {Fill::FromRight, 0.25F, {0, 1, 0, 1}},
        {Fill::FromBottom, 0.25F, {1, 1, 0, 0}}, {Fill::FromTop, 0.5F, {0, 0, 2, 2}},
        {Fill::Clockwise, 0.375F, {0, 1, 0, 2}}, {Fill::CounterClockwise, 0.5F, {2, 0, 2, 0}},
        {Fill::Clockwise, 7, {2, 2, 2, 2}},      {Fill::FromLeft, 0, {0, 0, 0, 0}}};
    // Radial fills start at the top: 0.375 clockwise is three eighths, all of white and then half
    // of green. The amount 7 acts as 1.
    for (const auto& [fill, amount, expected] : cases) {
        image->SetFill(fill);
        image->SetFillAmount(amount);
        Shoot();
        // The image has 100 * 100 pixels, so an eighth is 1250. Rounding absorbs the few blended
        // pixels along a slanted edge, which Count misses.
        const auto eighths = [&](Color color) { return static_cast<int>(std::lround(Count(color) / 1250.0)); };
        EXPECT_EQ((std::array{eighths(Red), eighths(Green), eighths(Blue), eighths(Color::White)}), expected)
            << static_cast<int>(fill) << " at " << amount;
    }
}

TEST_F(PaintingTest, ShapesHaveCornersBordersGradientsAndSoftEdges) {
    // The first radius is the top left one. Its circle is centred on (80, 120), and (5, 195) lies
    // 106 units away, beyond the 80, so it stays black while the square corner at (199, 199) has
    // its border.
    Box(root, {0, 0}, {200, 200})
        .Add<Shape>(Shape::Options{.color = Red, .radius = {80, 0, 0, 0}, .borderWidth = 10, .borderColor = Green});
    // With a height of 402, y = 201 is the exact middle, where red and blue mix in equal parts.
    Box(root, {300, 0}, {100, 402}).Add<Shape>(Shape::Options{.color = Red, .bottomColor = Blue});
    // Softness reaches 40 units to either side of the edge at 501: nothing at 459, half at 501 and
    // full white at 543.
    Box(root, {501, 0}, {200, 400}).Add<Shape>(Shape::Options{.softness = 40});
    // A border of 0.2 units is a tenth of a pixel, yet must show as one full pixel: 801 falls in
    // that column and 803 in the next.
    Box(root, {800, 0}, {100, 100}).Add<Shape>(Shape::Options{.color = Blue, .borderWidth = 0.2F, .hollow = true});
    Shoot();

    EXPECT_THAT(At(5, 195), Is(Color::Black));
    EXPECT_THAT(At(199, 199), Is(Green));
    EXPECT_THAT(At(9, 9), Is(Green));
    EXPECT_THAT(At(11, 11), Is(Red));
    EXPECT_THAT(At(350, 401), Is(Red));
    EXPECT_THAT(At(350, 201), Is(Color{0.5F, 0, 0.5F}));
    EXPECT_THAT(At(459, 200), Is(Color::Black));
    EXPECT_THAT(At(501, 200), Is(Color{0.5F, 0.5F, 0.5F}));
    EXPECT_THAT(At(543, 200), Is(Color::White));
    EXPECT_THAT(At(801, 50), Is(Blue));
    EXPECT_THAT(At(803, 50), Is(Color::Black));
    const auto blended = [](Pixel pixel) { return pixel.r == 0 && pixel.g > 30 && pixel.g < 220; };
    // The cut is in pixels and holds just the rounded corner, 80 units or 40 pixels square. A
    // smooth curve leaves partly green pixels there; a jagged one would leave none.
    EXPECT_GT(std::ranges::count_if(picture.Cut({{0, 60}, {40, 40}}).Pixels(), blended), 20);
}

TEST_F(PaintingTest, TilesLeaveNoSeamsAndHairlinesNeverVanish) {
    constexpr int Side = 14;
    // A fractional size puts tile edges between pixels, where rounding neighbours differently
    // would show as a gap or an overlap.
    constexpr float Cell = 35.4F;
    const Color glass = Color::White.WithAlpha(0.6F);
    // The atlas is a temporary that ends with this statement, so the sprite has to work without
    // it.
    const Sprite white = SpriteAtlas().Add(Bitmap({20, 20}, Pixel::From(Color::White)));
    for (int i = 0; i < Side * Side; ++i) {
        Node& tile = Box(root, Vec2(i % Side, i / Side) * Cell + 1.0F, Vec2(Cell));
        // Shapes and images alternate, so that edges between the two kinds have to meet as well.
        if (i % 3 == 0) tile.Add<Shape>(Shape::Options{.color = glass, .bottomColor = Color::White});
        if (i % 3 != 0) tile.Add<Image>(Image::Options{.sprite = white, .color = glass});
    }
    // Each line is 0.3 units wide, less than a pixel in all the windows below, so plain coverage
    // would thin it or lose it.
    for (int i = 0; i < 10; ++i) Block(root, {600 + i * 10.3F, 0}, {0.3F, 100}, Red);

    for (const Vec2Int& size : {Vec2Int(540, 960), Vec2Int(333, 700), Vec2Int(1280, 800)}) {
        scene.SetViewport(Viewport(size));
        Shoot();
        int flaws = 0;
        for (int y = 6; y < 490; y += 2) {
            // One layer of glass over black gives 0.6 * 255 = 153. A gap would be darker, and an
            // overlap brighter, 0.84 * 255 = 214. One step of rounding is let through.
            for (int x = 6; x < 490; x += 2) flaws += std::abs(At(x, y).r - 153) > 1;
        }
        EXPECT_EQ(flaws, 0) << size.x;
        // Ten red pixels in the row mean that each hairline is exactly one pixel wide and at full
        // strength.
        EXPECT_EQ(std::ranges::count(picture.Row(10), Pixel::From(Red)), 10) << size.x;
    }
}

TEST_F(PaintingTest, SmallCopiesTakeNoColourFromNeighboursOrFromClearPixels) {
    SpriteAtlas atlas;
    atlas.Add(Bitmap({61, 61}, Pixel::From(Red)));
    // Lies between two red pictures, so averaging across its border while shrinking 61 texels to 4
    // pixels would bring in red.
    const Sprite green = atlas.Add(Bitmap({61, 61}, Pixel::From(Green)));
    atlas.Add(Bitmap({61, 61}, Pixel::From(Red)));
    // Every second row is clear but carries red in its colour channels, which must have no weight
    // when rows are averaged. Half the rows are blue, hence 0.5 blue over black and no red.
    Bitmap stripes({64, 64}, Pixel::From(Red.WithAlpha(0)));
    for (int y = 0; y < 64; y += 2) std::ranges::fill(stripes.Row(y), Pixel::From(Blue));
    Box(root, {0, 0}, {8, 8}).Add<Image>(Image::Options{.sprite = green});
    Box(root, {20, 0}, {22, 22}).Add<Image>(Image::Options{.sprite = atlas.Add(stripes)});
    Shoot();

    // The box of 8 by 8 units covers 4 by 4 pixels, and all 16 must be pure green.
    EXPECT_EQ(Count(Green), 16);
    EXPECT_THAT(At(31, 11), Is(Color{0, 0, 0.5F}));

    // A picture that joins the page later has small copies of its own too.
    Box(root, {60, 0}, {8, 8}).Add<Image>(Image::Options{.sprite = atlas.Add(Bitmap({61, 61}, Pixel::From(Green)))});
    Shoot();
    EXPECT_EQ(Count(Green), 32);
}

TEST_F(PaintingTest, RectMasksClipAnythingInOneCallAndAnOverridingCanvasEscapes) {
    Node& mask = Box(root, {100, 100}, {100, 100}).Add<RectMask>()->GetNode();
    // Turned by 30 degrees, the square still covers the whole mask, since its half side of 150
    // exceeds the mask's half diagonal of 71.
    mask.AddChild("Turned", {.size = {300, 300}})->Add<Image>(Image::Options{.color = Red})->GetNode().SetRotation(30);
    const auto canvas = Block(mask, {80, 0}, {100, 20}, Green).Add<Canvas>(Canvas::Options{.sortingOrder = 1});
    Block(root, {260, 100}, {20, 20}, Blue);
    Shoot();
    // The green block spans x from 180 to 280 but the mask ends at 200, so 20 by 20 units or 100
    // pixels remain. Red fills the rest of the mask's 2500.
    EXPECT_EQ(Count(Green), 100);
    EXPECT_EQ(Count(Red), 2400);
    EXPECT_EQ(renderer.DrawCalls(), 1);

    // Now the block leaves the mask and sorts above the page. It shows whole, 50 by 10 pixels, and
    // hides the blue block, which lies at 260 to 280 within its span.
    canvas->SetOverrideSorting(true);
    Shoot();
    EXPECT_EQ(Count(Green), 500);
    EXPECT_EQ(Count(Blue), 0);
}

TEST_F(PaintingTest, StencilsNestAndEnd) {
    // A disc of radius 100 that clips its children. With `show` false it still clips but its own
    // blue is not drawn.
    const auto disc = [](Node& parent, Vec2 corner, bool show) -> Node& {
        Node& node = Box(parent, corner, {200, 200});
        node.Add<Shape>(Shape::Options{.color = Blue, .radius = Corners::Round});
        return node.Add<SpriteMask>(SpriteMask::Options{.showGraphic = show})->GetNode();
    };
    Node& outer = disc(root, {0, 0}, true);
    // The red block is far larger than both discs, so it shows exactly where they overlap: at
    // (150, 100), but not at (110, 180), which only the outer disc holds, nor at (195, 165), which
    // only the inner one holds.
    Block(disc(outer, {100, 0}, false), {-500, -500}, {1000, 1000}, Red);
    // Comes after the nested disc, so it is drawn over the red and is clipped by the outer disc
    // alone.
    Block(outer, {0, 0}, {200, 60}, Green);
    Block(disc(root, {0, 150}, false), {0, 100}, {200, 100}, Color::White);
    // Lies outside the discs and has no mask above it, so it shows only if the stencil has ended
    // with the masks before it.
    Block(root, {180, 180}, {20, 20}, Green);
    Shoot();

    EXPECT_THAT(At(150, 100), Is(Red));
    EXPECT_THAT(At(110, 180), Is(Blue));
    EXPECT_THAT(At(195, 165), Is(Color::Black));
    EXPECT_THAT(At(150, 50), Is(Green));
    EXPECT_THAT(At(10, 10), Is(Color::Black));
    EXPECT_THAT(At(100, 300), Is(Color::White));
    EXPECT_THAT(At(10, 340), Is(Color::Black));
    EXPECT_THAT(At(190, 190), Is(Green));
}

TEST_F(PaintingTest, OnlyAFullWindowReachesTheMargins) {
    root.AddChild("Backdrop")->Add<FullWindow>()->GetNode().Add<Image>(Image::Options{.color = Blue});
    // Far wider than the page, so the red is cut at the page's sides. Its 960 units take 200 of
    // the 400 rows, and the 300 columns are 1440 units at that scale.
    Block(root, {-1000, 0}, {5000, 960}, Red);
    scene.SetViewport(Viewport({640, 400}));
    Shoot();

    EXPECT_EQ(Count(Red), 300 * 200);
    EXPECT_EQ(Count(Blue), 640 * 400 - 300 * 200);
}

TEST_F(PaintingTest, GroupsFadeAndWhatCannotBeSeenIsLeftOut) {
    const auto outer = root.AddChild("Outer")->Add<CanvasGroup>(CanvasGroup::Options{.alpha = 0.5F});
    // Alphas of nested groups multiply: 0.5 * 0.5 gives a red of 0.25.
    Block(outer->GetNode(), {0, 0}, {20, 20}, Red).Add<CanvasGroup>(CanvasGroup::Options{.alpha = 0.5F});
    Block(root, {-100, 0}, {20, 20}, Red);
    // Drawn last in the same place, this block would cover the red one if its disabled canvas were
    // painted.
    Block(Box(root, {}, {}).Add<Canvas>()->GetNode(), {0, 0}, {20, 20}, Green)
        .GetInParents<Canvas>()
        ->SetEnabled(false);
    Shoot();
    EXPECT_THAT(At(10, 10), Is(Color{0.25F, 0, 0}));

    outer->SetAlpha(0);
    Shoot();
    // Zero calls need all three to be skipped: the faded group, the block left of the page and the
    // disabled canvas.
    EXPECT_EQ(renderer.DrawCalls(), 0);
}

TEST_F(PaintingTest, TexturesShareCallsFollowWritesAndAreFreed) {
    Node& row = *root.AddChild("Row");
    for (int i = 0; i < 12; ++i) {
        const Bitmap shade({2, 2}, {static_cast<std::uint8_t>(i * 20), 0, 0, 255});
        Box(row, {i * 20, 0}, {20, 20}).Add<Image>(Image::Options{.sprite = Sprite::Of(shade, Filter::Nearest)});
    }
    Shoot();
    for (int i = 0; i < 12; ++i) EXPECT_EQ(At(i * 20 + 10, 10).r, i * 20);
    // Each image has a texture of its own, so three calls for twelve images mean that four
    // textures share a call.
    EXPECT_EQ(renderer.DrawCalls(), 3);
    EXPECT_EQ(renderer.TextureCount(), 12);
    EXPECT_FALSE(painter.NeedsPainting());

    // All the children are named Box, and the first one found is the black one at the left.
    Texture& first = *row.Find("Box")->Get<Image>()->GetSprite().texture;
    // Writes the lower right texel, and the next line the upper left one. Each shows as a quarter
    // of the 20 unit box, so (15, 5) and (5, 15) lie within them.
    first.Write(Bitmap({1, 1}, Pixel::From(Green)), {1, 0});
    first.Write(Bitmap({1, 1}, Pixel::From(Blue)), {0, 1});
    EXPECT_TRUE(painter.NeedsPainting());
    Shoot();
    EXPECT_THAT(At(15, 5), Is(Green));
    EXPECT_THAT(At(5, 15), Is(Blue));

    // `row` and `first` must not be used from here on.
    row.Destroy();
    Step();
    Shoot();
    EXPECT_EQ(renderer.TextureCount(), 0);
}

TEST_F(PaintingTest, TheMaterialsSizeBlurs) {
    Bitmap halves({100, 100}, Pixel::From(Red));
    halves.Paste({50, 0}, Bitmap({50, 100}, Pixel::From(Blue)));
    const auto image = Box(root, {0, 0}, {200, 200}).Add<Image>(Image::Options{.sprite = Sprite::Of(halves)});
    Shoot();
    EXPECT_THAT(At(93, 100), Is(Red));

    // The colours meet at x = 100, so 93 is 3.5 pixels inside the red and only a blur can bring
    // blue there.
    image->SetMaterialFloat("_Size", 20);
    EXPECT_TRUE(painter.NeedsPainting());
    Shoot();
    EXPECT_GT(At(93, 100).b, 50);
    // Far from the seam, the outer edge must stay pure red, so the blur may not mix in black from
    // beyond the picture.
    EXPECT_THAT(At(1, 100), Is(Red));
}

}  // namespace
}  // namespace quillon
