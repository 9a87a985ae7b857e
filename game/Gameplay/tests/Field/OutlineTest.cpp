/*
 * Checks outlines in two ways. The rules are tested as a table from neighbour flags to corner
 * parts, and the outline types are drawn cell by cell and compared pixel by pixel with a band
 * worked out from plain geometry. The drawing is half transparent, so gaps and overlaps between
 * neighbouring cells both change the shade.
 */
#include "engine/ui/graphics/Shape.h"
#include "game/Gameplay/src/Feature/Outlines/Outline.h"
#include "tests/support/EngineTest.h"

namespace quillon {

namespace {

using enum CornerType;

// Only the right bottom corner is examined, which depends on the right, bottom and diagonal
// neighbours. The first case sets Left and Top to show that they have no effect on it. Inner and
// outer outlines part ways when the diagonal is filled next to a single side, and when both sides
// are filled but the diagonal is not.
TEST(OutlineRulesTest, ACornerFollowsItsThreeNeighbours) {
    using Flags = OutlineRules::NeighborFlags;
    const CornerSetting none;
    const auto plain = [](CornerType type) { return CornerSetting{type, true}; };
    const struct {
        unsigned flags;
        CornerSetting inner, outer;
    } cases[]{
        {Flags::Left | Flags::Top, plain(RightBottom), plain(RightBottom)},
        {Flags::RightBottom, plain(Square), plain(Square)},
        {Flags::Bottom, plain(Vertical), plain(Vertical)},
        {Flags::Bottom | Flags::RightBottom, plain(Square), none},
        {Flags::Right, plain(Horizontal), plain(Horizontal)},
        {Flags::Right | Flags::RightBottom, plain(Square), plain(Horizontal)},
        {Flags::Right | Flags::Bottom, {LeftTop, true, true}, none},
        {Flags::Right | Flags::Bottom | Flags::RightBottom, none, none},
    };
    for (const auto& [flags, inner, outer] : cases) {
        EXPECT_EQ(OutlineRules::PartsFor(flags, true).rightBottomCorner, inner) << flags;
        EXPECT_EQ(OutlineRules::PartsFor(flags, false).rightBottomCorner, outer) << flags;
    }
}

/// A ring with an arm, which has convex and concave corners that point every way. One unit is one pixel.
class OutlineTest : public EngineTest {
protected:
    static constexpr int CellSize = 60;
    static constexpr int Origin = 200;

    // Each cell draws its own share of the border. Black at half strength over the ground gives a
    // shade near 128 where one part lies, and about 64 where two overlap.
    template <class Kind>
    void ExpectOneEvenBand(const OutlineStyle& style) {
        Resize({1080, 1920});
        root.AddChild("Ground")->Add<Shape>();
        for (const Vec2Int& cell : cells) {
            const auto node = root.AddChild(
                "Cell", {.size = Vec2(CellSize), .anchor = Anchor::BottomLeft, .offset = cell * CellSize + Origin});
            // Every cell receives the whole group, because its share of the border depends on
            // which neighbours belong to it.
            AddOutline<Kind>(*node, "Outline", style)->SetupAt(cell, cells, Color::Black.WithAlpha(0.5F));
        }
        Step();
        const Bitmap picture = player.Capture();

        // Sharp and round corners differ only near a corner's tip; there it is enough that nothing is drawn twice.
        int wrong = 0;
        for (int y = Origin - 20; y < Origin + 3 * CellSize + 20; ++y) {
            for (int x = Origin - 20; x < Origin + 4 * CellSize + 20; ++x) {
                const int shade = picture.At({x, y}).r;
                // An empty result skips the comparison with the band, but the check for overlap
                // below still applies to that pixel.
                const auto expected = IsOnBand({x, y}, style);
                if (shade < 120 || (expected && std::abs(shade - (*expected ? 128 : 255)) > 8)) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    /// Nothing for a pixel that the rounding of a corner may touch.
    std::optional<bool> IsOnBand(Vec2Int pixel, const OutlineStyle& style) const {
        // Tests the pixel's centre against cells grown by the overhang. With an overhang of 4, the
        // first cell reaches from 196 to 264 instead of 200 to 260.
        const auto inGroup = [&](Vec2Int point) {
            return std::ranges::any_of(cells, [&](Vec2Int cell) {
                const Vec2 corner(cell * CellSize + Origin);
                return Rect::FromSize(corner, Vec2(CellSize))
                    .Inset(Insets::All(-style.overhang))
                    .Contains(Vec2(point) + 0.5F);
            });
        };
        // Counts the directions in which a step of that length leaves the group.
        const auto outsideAt = [&](int reach, std::initializer_list<Vec2Int> ways) {
            return std::ranges::count_if(ways, [&](Vec2Int way) { return !inGroup(pixel + way * reach); });
        };
        if (!inGroup(pixel)) return false;

        const int radius = static_cast<int>(style.radius);
        // Leaving both sideways and up or down within the radius means a convex corner, where the
        // rounding decides. This has to come before the thickness checks, which would call such a
        // pixel part of the band.
        if (outsideAt(radius, {{1, 0}, {-1, 0}}) > 0 && outsideAt(radius, {{0, 1}, {0, -1}}) > 0) return std::nullopt;
        const int thickness = static_cast<int>(style.thickness);
        if (outsideAt(thickness, {{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) > 0) return true;
        // Only diagonal steps leave the group near a concave corner. With a thickness of 8,
        // leaving it after 4 steps is surely on the band, while leaving it only after 8 is left
        // undecided.
        if (outsideAt(thickness / 2, {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) > 0) return true;
        return outsideAt(thickness, {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) > 0 ? std::nullopt : std::optional(false);
    }

    // The hole is at 1,1 and the notch at 3,0, with y pointing up from the bottom left.
    const std::vector<Vec2Int> cells{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}};
};

TEST_F(OutlineTest, AHintsBorderIsOneEvenBand) {
    ExpectOneEvenBand<HintOutline>({.thickness = 8, .radius = 12});
}

TEST_F(OutlineTest, APiecesBorderIsOneEvenBand) {
    // Half of the thickness hangs over, so the band straddles the edge of the cells.
    ExpectOneEvenBand<CellOutline>({.thickness = 8, .radius = 12, .overhang = 4});
}

TEST_F(OutlineTest, TheFieldsBorderIsOneEvenBand) {
    // Here the overhang equals the thickness, so along straight edges the band lies wholly outside
    // the cells.
    ExpectOneEvenBand<FieldOutline>({.thickness = 6, .radius = 8, .overhang = 6});
}

}  // namespace

}  // namespace quillon
