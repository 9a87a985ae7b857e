/*
 * Plays whole built levels, to find what the small level can't show. One test solves every level
 * by dragging and watches for scene nodes left behind, one throws random drags, resets and colour
 * changes at a single board, and one checks that a board at rest asks for no repainting. Solve
 * selects the colours through a callback, as SolveLevel itself leaves that to the test.
 * ExpectAtRest from the base class judges the outcome in the first two.
 */
#include "engine/core/Random.h"
#include "engine/ui/graphics/Painter.h"
#include "game/Gameplay/tests/Play/PlayTest.h"

namespace quillon {
namespace {

class WholeLevelsTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // Set before a test opens its board; a test that wants another share overrides it, also
        // before Open.
        settings->gameplayDividersShare = 70;
    }

    void Solve() {
        hand->SolveLevel([this](int colorIndex) { Select(colorIndex); });
    }
};

TEST_F(WholeLevelsTest, EveryBuiltLevelIsFilledByDragging) {
    const std::vector<LevelData> levels = BuiltLevels();
    ASSERT_FALSE(levels.empty());
    std::optional<std::size_t> nodesBetweenLevels;
    for (const LevelData& level : levels) {
        SCOPED_TRACE(level.levelId);
        Open(level);
        Solve();
        ExpectAtRest();
        EXPECT_TRUE(std::ranges::all_of(table->PictureCells(), [](const auto& cell) { return cell->IsFilled(); }));

        board.reset();
        // A step after the board is gone lets the scene drop its nodes before they are counted.
        Step();
        // On the first level the count is compared with itself and passes. From then on it must
        // equal the count after the level before, so a single leaked node fails.
        EXPECT_EQ(scene.NodeCount(), nodesBetweenLevels.value_or(scene.NodeCount()));
        nodesBetweenLevels = scene.NodeCount();
    }
}

TEST_F(WholeLevelsTest, RandomDragsNeverBreakTheBoard) {
    settings->gameplayDividersShare = 20;
    Open(Built("owl_3"));
    // The fixed seed repeats the same drags in each run, so the drag number in a failure's trace
    // can be found again.
    Random random(7);
    // The upper bound of Range is exclusive, so a list of 5 yields the indexes 0 to 4.
    const auto any = [&](const auto& list) { return list[random.Range(0, static_cast<int>(list.size()))]; };
    const auto oneIn = [&](int count) { return random.Range(0, count) == 0; };
    const auto within = [&](const Rect& rect) { return rect.At(Vec2(random.Value(), random.Value())); };

    int snaps = 0;
    int checks = 0;
    const auto counting = table->OnPolyMoved.Subscribe([&](const auto&, auto position) { snaps += position == Grid; });
    for (int drag = 0; drag < 600 && !HasFailure(); ++drag) {
        SCOPED_TRACE(drag);
        const auto& pieces = table->Polyominoes().at(state->ColorIndex.Value());
        hand->Press(any(any(pieces).poly->Cells())->WorldPosition());
        Step(random.Range(0, 3));

        const Rect place = any(table->GetHeadersByColor(state->ColorIndex.Value())).header->Rect().WorldRect();
        // A negative inset grows the rectangle, so some drags end up to 200 outside the window.
        const Rect anywhere = root.WorldRect().Inset(Insets::All(-200));
        // One drag in four goes anywhere, a quarter of the rest (3 in 16) to the tray, and the
        // other 9 in 16 near a real place of the colour, so that enough pieces snap.
        hand->Move(within(oneIn(4) ? anywhere : oneIn(4) ? TrayRect() : Rect{place.min - Vec2(0, 300), place.max}));

        // These may come at any moment, also with a piece in the hand or in the air.
        if (oneIn(40)) state->InvokeResetColor(state->ColorIndex.Value());
        if (oneIn(15)) Select(random.Range(1, static_cast<int>(table->Polyominoes().size()) + 1));
        hand->Release();
        Step(random.Range(0, 14));

        // A piece may still be in flight after so few steps, and ExpectAtRest would fail on it.
        // Such drags go unchecked.
        if (state->isMovingPoly) continue;
        ExpectAtRest();
        ++checks;
    }
    hand->Settle();
    ExpectAtRest();
    EXPECT_GT(snaps, 100);
    // Guards against a run in which nearly every check was skipped.
    EXPECT_GT(checks, 100);
}

TEST_F(WholeLevelsTest, ABoardIsDrawnOnlyWhileSomethingMoves) {
    Open(Built("owl_2"));
    Screenshot("board-empty");
    for (int colorIndex = 1; table->GetPoliesCount(Grid) < 15; hand->PlaceOne()) {
        // Moves on to the next colour once the current one's tray is empty, before PlaceOne, the
        // loop's last part, needs a piece from it.
        if (hand->Pieces(Table).empty()) Select(++colorIndex);
    }
    StepFor(1s);
    Screenshot("board-half");

    Painter painter(scene);
    painter.Paint();
    Step(5);
    // After one painting, five steps with nothing moving must not ask for another.
    EXPECT_FALSE(painter.NeedsPainting());

    const auto piece = hand->Take(*hand->Pieces(Table).at(0));
    // Held a little off the free place, not exactly on it, with the piece still in the hand.
    hand->CarryTo(hand->FreePlaceFor(*piece)->Rect().WorldPosition() + Vec2(25, -30));
    EXPECT_TRUE(painter.NeedsPainting());
    EXPECT_LE(Screenshot("board-drag"), 30);
    hand->Release();

    Solve();
    StepFor(1s);
    Screenshot("board-full");
}

}  // namespace
}  // namespace quillon
