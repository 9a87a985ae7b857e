/*
 * Tests small value types together: colours, random numbers, the virtual clock and the viewport.
 * Each is checked through its public results alone, without shared state between the tests.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/geometry/Color.h"
#include "engine/core/geometry/Viewport.h"

namespace quillon {
namespace {

TEST(Color, ParsesHtmlTexts) {
    const std::pair<const char*, const char*> good[] = {
        {"#FF7a59", "#ff7a59ff"}, {"#0b7f7580", "#0b7f7580"}, {"#f80", "#ff8800ff"}, {"#f808", "#ff880088"}};
    for (const auto& [text, expected] : good) EXPECT_EQ(Color::Parse(text).value().ToString(), expected);
    // "#-1-1-1" has a valid length, so it is the sign that must be refused, in each pair of
    // digits.
    for (const char* text : {"", "#", "FF7A59", "#FF7A5", "#GG7A59", "#-1-1-1", "#F 7A59", "#FF7A59FF00"}) {
        EXPECT_EQ(Color::Parse(text), std::nullopt) << text;
    }
}

TEST(Random, RepeatsItsSeedAndCoversItsRange) {
    Random first(7), second(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int value = first.Range(-2, 3);
        EXPECT_EQ(value, second.Range(-2, 3));
        seen.insert(value);
    }
    // The upper bound 3 is excluded. With a fixed seed the 200 draws are the same in every run, so
    // this cannot fail by chance.
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1, 2));
    // An empty range gives its lower bound.
    EXPECT_EQ(first.Range(4, 4), 4);
    EXPECT_THAT(first.Guid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(VirtualClock, SettingTheWallClockLeavesTheMonotonicOne) {
    using namespace std::chrono;
    VirtualClock clock(sys_days(2026y / 3 / 7) + 23h, 2h);
    clock.Advance(30s);
    clock.MoveWallClock(-1h);
    EXPECT_EQ(clock.Monotonic(), 30s);
    // 23:00 UTC less one hour, plus the two hours of the local offset, is midnight of the next
    // day; the 30 seconds come from `Advance`.
    EXPECT_EQ(clock.LocalNow(), local_days(2026y / 3 / 8) + 30s);
}

TEST(Viewport, GrowsToTheWindowUpToThreeByFour) {
    const struct {
        Vec2Int window;
        Vec2 canvas;
        float leftEdge;
    } cases[] = {{{540, 960}, {1080, 1920}, 0},
                 {{1080, 2400}, {1080, 2400}, 0},
                 {{600, 960}, {1200, 1920}, 0},
                 {{1280, 800}, {1440, 1920}, -816}};
    // In the widest case the window is 3072 units wide and the canvas 1440, so the window's left
    // edge lies at -816. The middles of canvas and window coincide in every case.
    for (const auto& [window, canvas, leftEdge] : cases) {
        const Viewport viewport(window);
        EXPECT_LT(glm::distance(viewport.CanvasSize(), canvas), 0.01F);
        EXPECT_LT(glm::distance(viewport.ToCanvas({0, 0}), Vec2(leftEdge, canvas.y)), 0.01F);
        EXPECT_LT(glm::distance(viewport.ToWindow(canvas / 2.0F), Vec2(window) / 2.0F), 0.01F);
    }
}

}  // namespace
}  // namespace quillon
