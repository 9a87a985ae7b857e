/*
 * Checks how pieces lie in the tray, come back to it and enter or leave the screen. Crowd builds
 * levels with a chosen number of pieces to reach the tray's limits, while the small level and the
 * built levels serve for resets, flattening, restoring, animation and resizing. The tests act
 * through the hand or the state model and then read positions, alphas and slots from the pieces.
 * Where time matters, they step the clock between two checks.
 */
#include "engine/ui/graphics/CanvasGroup.h"
#include "game/Gameplay/src/Feature/Pieces/PolyominoHolderView.h"
#include "game/Gameplay/tests/Play/PlayTest.h"

namespace quillon {
namespace {

class TrayTest : public PlayTest {
protected:
    /// Dominoes of one colour, after so many bars.
    static LevelData Crowd(int count, int bars = 0) {
        std::vector<Piece> pieces;
        // Four pieces to a row, three columns apart: number 5 has its header in column 3, row 1. A
        // bar fills its three columns exactly, so neighbours don't overlap, and 41 pieces reach
        // row 10 of the 12.
        for (int i = 0; i < count; ++i) pieces.push_back({1, i < bars ? Bar : Domino, {i % 4 * 3, i / 4}});
        return LevelOf(pieces);
    }
};

TEST_F(TrayTest, FortyPiecesAllLieInTheOpen) {
    Open(Crowd(40, 20));
    const Polies pieces = hand->Pieces(Table);
    for (const auto& piece : pieces) {
        // The take must yield the very piece asked for, so one that can't be reached under another
        // fails here.
        EXPECT_EQ(hand->Take(*piece), piece);
        hand->Move({540, 100});
        hand->Release();
        hand->Settle();
    }
    ExpectAtRest();
    Screenshot("board-forty");
}

TEST_F(TrayTest, ACrowdedColourIsSpreadOut) {
    Open(Built("owl_1"));
    // Makes sure the level is crowded enough for the check to mean something.
    ASSERT_GT(hand->Pieces(Table).size(), 16);
    std::vector<Vec2> laid;
    for (const auto& piece : hand->Pieces(Table)) {
        for (const auto& cell : piece->Cells()) {
            // Compares each cell with all cells laid before it, those of its own piece included.
            // One unit is allowed for rounding.
            for (const Vec2& other : laid) ASSERT_GT(distance(other, cell->WorldPosition()), TableCellSize - 1);
            laid.push_back(cell->WorldPosition());
        }
    }
}

TEST_F(TrayTest, AFortyFirstPieceIsReportedAndCanStillBePlayed) {
    Open(Crowd(41));
    // Exactly one error is expected: forty pieces find a slot and only the last does not.
    EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("can't find empty position for polyomino!")));
    hand->SolveColor();
    ExpectAtRest();
}

TEST_F(TrayTest, TheLargerPieceOfAGroupHasItsFirstSlot) {
    Open(Crowd(16, 8));
    const Polies pieces = hand->Pieces(Table);
    for (int i = 0; i < 8; ++i) {
        // Pieces i and i + 8 share a slot group. The test doesn't rely on which of them is the
        // bar, but finds the larger by its cell count, 3 against 2.
        const bool laterIsLarger = pieces[i + 8]->Model().cellsCount > pieces[i]->Model().cellsCount;
        const auto first = pieces[laterIsLarger ? i + 8 : i]->Model().originTableParentPosition;
        const auto second = pieces[laterIsLarger ? i : i + 8]->Model().originTableParentPosition;
        EXPECT_EQ(first->Parent(), second->Parent());
        EXPECT_EQ(first->SiblingIndex(), 0);
        EXPECT_NE(second->SiblingIndex(), 0);
    }
}

TEST_F(TrayTest, APieceStaysWhereItWasLeftUntilItsColourIsReset) {
    Open();
    const auto bar = InTray(Bar);
    const Vec2 home = bar->Position();
    Drag(InTray(Square), Vec2Int(3, 0));
    Drag(bar, TrayRect().At({0.8F, 0.2F}));
    hand->Settle();
    const Vec2 left = bar->Position();
    // Without a clear move away from home, the checks below would pass even if the bar had sprung
    // back.
    ASSERT_GT(distance(left, home), 10);

    Select(2);
    ExpectAtRest();
    Select(1);
    // Switching colours hides and shows the tray pieces, but must not lay them out anew.
    EXPECT_EQ(bar->Position(), left);

    state->InvokeResetColor(1);
    // The reset sends the square back from the field and the bar back to its first position, both
    // of which take time.
    hand->Settle();
    EXPECT_THAT(hand->Pieces(Grid), testing::IsEmpty());
    EXPECT_LT(distance(bar->Position(), home), 0.01F);
    ExpectAtRest();
}

TEST_F(TrayTest, PlacedPiecesFlattenWhenTheirColourIsLeftOrTheLevelIsWon) {
    Open();
    const auto cell = hand->PlaceOne()->HeaderPolyCell();
    Select(2);
    // Flattening is an animation: it has begun but not ended right after the colour changes.
    EXPECT_FALSE(cell->IsHideAnimationCompleted());
    StepFor(0.5s);
    EXPECT_TRUE(cell->IsHideAnimationCompleted());
    EXPECT_FALSE(cell->IsGridObjectsVisible());

    Select(1);
    // Coming back shows the raised look at once, with no step in between.
    EXPECT_TRUE(cell->IsGridObjectsVisible());
    // Here the colour stays selected, so the win alone must flatten the piece.
    state->State.SetValue(GameState::Win);
    StepFor(0.5s);
    EXPECT_FALSE(cell->IsGridObjectsVisible());
}

TEST_F(TrayTest, ARestoredPieceSnapsSilentlyAndCanBeTakenAgain) {
    Open();
    const auto domino = InTray(Domino);
    // Inserting while the state is Initialization stands for restoring a saved game; no sound may
    // be played for it.
    state->State.SetValue(GameState::Initialization);
    domino->InsertCellsIntoGrid({Cell({5, 1}), Cell({6, 1})});
    state->State.SetValue(GameState::Playing);
    EXPECT_THAT(audio->sounds, testing::IsEmpty());
    ExpectAtRest();

    // A restored piece isn't locked: it can move on to the other domino place.
    Drag(domino, Vec2Int(5, 0));
    EXPECT_EQ(domino->HeaderCellGridPosition(), Vec2Int(5, 0));
}

TEST_F(TrayTest, PiecesEnterOneByOneAndLeaveTogether) {
    Open();
    const Polies pieces = hand->Pieces(Table);
    const auto alpha = [&](int i) { return pieces[i].As<IAnimatedView>()->AnimatedCanvasGroup().Alpha(); };
    const AnimatedEntryConfig config{.polySequenceDelay = 0.1s};
    board->Tray().SetAlphaForPoliesByIndex(1);
    EXPECT_EQ(alpha(0), 0);

    board->Tray().PrepareToEntryAnimation();
    const Task<> entry = board->Tray().EntryAsync(config, {});
    // Pieces start 0.1 s apart, so after 0.15 s number 1, due at 0.1 s, is showing and number 2,
    // due at 0.2 s, is not.
    StepFor(0.15s);
    EXPECT_GT(alpha(1), 0);
    EXPECT_EQ(alpha(2), 0);
    Await(entry);
    // Number 4 is the last of the colour's five pieces.
    EXPECT_EQ(alpha(4), 1);
    ExpectAtRest();

    Await(board->Tray().ExitAsync(config, {}));
    EXPECT_EQ(alpha(4), 0);
    EXPECT_FALSE(hand->Take(*pieces[0]));
}

TEST_F(TrayTest, TheBoardFollowsAResizedWindow) {
    Resize({1080, 2400});
    Open(Built("owl_1"));
    for (const Vec2Int& window : {Vec2Int(540, 960), Vec2Int(1280, 800), Vec2Int(1080, 2400)}) {
        Resize(window);
        Step();
        ExpectAtRest();
        // The model keeps the edge as a share of the screen height, so it is multiplied by the
        // height before it is compared with the tray's top.
        EXPECT_NEAR(table->viewportUpperEdge * scene.ScreenSize().y, TrayRect().max.y, 0.01F);
        EXPECT_EQ(hand->Pieces(Table).front()->GetLayerRectInfo.Ask()->size,
                  scene.ScreenSize() - Vec2(0, board->View().AdvertiseSpacerRect().Size().y));
        Screenshot(fmt::format("board-{}x{}", window.x, window.y));
        // Puts one more piece on the field after each size, so that the next resize has to carry
        // placed pieces along as well as those in the tray.
        hand->PlaceOne();
    }
}

}  // namespace
}  // namespace quillon
