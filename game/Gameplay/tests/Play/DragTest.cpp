/*
 * Plays whole drags on an open level: a piece is taken from the tray or the field, carried, and
 * released over a place, the tray or nowhere. The fixture records each move the watched piece
 * reports, so a test can compare the moves, the sounds and the final position. A released piece
 * may still be flying, and Settle lets it land before anything about its rest is checked. Later
 * tests interrupt a drag with popups, lost focus or a new level, or try pieces that must not be
 * taken.
 */
#include "engine/ui/graphics/Image.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/Gameplay/src/Feature/Actions/GamePlayerActionsDispatcher.h"
#include "game/Gameplay/src/Feature/Input/InputDispatcher.h"
#include "game/Gameplay/src/Feature/Pieces/PolyominoHolderView.h"
#include "game/Gameplay/tests/Play/PlayTest.h"

namespace quillon {
namespace {

using testing::ElementsAre;

class DragTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Open();
        Watch(InTray(Square));
    }

    // Both events go into one list, so moves keeps the order in which landings on the grid and
    // returns to the table happened.
    void Watch(const Handle<IPolyHolder>& watched) {
        piece = watched;
        const auto note = [this](const auto&, const MoveData& move) { moves.push_back(move); };
        watching += piece->OnSnapToGrid.Subscribe(note);
        watching += piece->OnReturnedToTable.Subscribe(note);
    }

    // A spot on the field where the square can't be placed, so a release here sends it back.
    Vec2 Nowhere() const { return Cell({3, 7})->Rect().WorldPosition(); }

    static constexpr Route Popup = Route::Popup("First");

    Handle<IPolyHolder> piece;
    std::vector<MoveData> moves;
    // Declared after moves, so it is destroyed first, while the list its handlers write to still
    // exists.
    Subscriptions watching;
};

TEST_F(DragTest, APieceGrowsRidesAboveThePointerAndSnapsToTheNearestPlace) {
    ASSERT_EQ(hand->Take(*piece), piece);
    EXPECT_TRUE(state->isMovingPoly);
    // Slightly off the centre of the cell, so the piece has to find the nearest place by itself.
    hand->CarryTo(Cell({3, 0})->Rect().WorldPosition() + Vec2(30, -35));

    const Rect held = piece->HeaderPolyCell().As<PolyominoCellView>()->UiRect().WorldRect();
    EXPECT_NEAR(held.Width(), Cell({3, 0})->Rect().WorldRect().Width(), 0.01F);
    // The gap between the pointer and the piece's lower edge: the piece must stay visible above a
    // finger without drifting far from it.
    const float lift = piece.As<Component>()->GetNode().WorldRect().min.y - scene.GetInput().PointerPosition().y;
    EXPECT_TRUE(lift > 0 && lift < 50) << lift;
    // Cell (4, 1) lies under the square held at (3, 0); (5, 1) is just outside it and keeps the
    // plain selection.
    EXPECT_EQ(Cell({4, 1})->CurrentState(), GridCellState::SelectedHighlighted);
    EXPECT_EQ(Cell({5, 1})->CurrentState(), GridCellState::Selected);

    hand->Release();
    EXPECT_THAT(moves, ElementsAre(MoveData{Table, Grid, {}, Vec2Int(3, 0)}));
    EXPECT_THAT(audio->sounds, ElementsAre(AudioParams::PolyTake, AudioParams::PolyBoardPlace));
    EXPECT_EQ(module->Resolve<GamePlayerActionsDispatcher>()->TotalPlayerActions(), 1);
    ExpectAtRest();
}

TEST_F(DragTest, APieceThatFitsNowhereFliesBackToWhereItWasTaken) {
    const Vec2 home = piece->Position();
    Drag(piece, Nowhere());
    hand->Settle();
    EXPECT_LT(distance(piece->Position(), home), 0.01F);

    Drag(piece, Vec2Int(3, 0));
    Drag(piece, Nowhere());
    hand->Settle();
    // The way back is reported too. From the tray it is Table to Table, and from the field it is
    // Grid to Grid with the same place twice, which the move counter ignores.
    EXPECT_THAT(moves, ElementsAre(MoveData{Table, Table}, MoveData{Table, Grid, {}, Vec2Int(3, 0)},
                                   MoveData{Grid, Grid, Vec2Int(3, 0), Vec2Int(3, 0)}));
    EXPECT_THAT(audio->sounds, ElementsAre(AudioParams::PolyTake, AudioParams::PolyWrong, AudioParams::PolyTake,
                                           AudioParams::PolyBoardPlace, AudioParams::PolyTake, AudioParams::PolyWrong));
    ExpectAtRest();
}

TEST_F(DragTest, APieceIsMovedOnTheFieldAndTakenOffIt) {
    Drag(piece, Vec2Int(3, 0));
    Drag(piece, Vec2Int(0, 0));
    ExpectAtRest();

    DragToTray(piece);
    hand->Settle();
    EXPECT_THAT(moves, ElementsAre(testing::_, MoveData{Grid, Grid, Vec2Int(3, 0), Vec2Int(0, 0)},
                                   MoveData{Grid, Table, Vec2Int(0, 0), {}}));
    // Without the return rule the piece stays where it was dropped on the tray, not in its old
    // slot.
    EXPECT_LT(distance(piece->Position(), TrayRect().Center()), 1);
    EXPECT_EQ(audio->sounds.back(), AudioParams::PolyTablePlace);
    ExpectAtRest();
}

TEST_F(DragTest, TheLargestPieceCanBePutBack) {
    Open(LevelOf({{1, Block, {0, 0}}, {1, Domino, {5, 0}}}));
    // Open builds a new level, so the block is looked up in it; the piece found in SetUp belongs
    // to the level before.
    const auto block = InTray(Block);
    Drag(block, Vec2Int(0, 0));
    DragToTray(block);
    hand->Settle();
    EXPECT_FALSE(block->IsSnapped());
    ExpectAtRest();
}

TEST_F(DragTest, UnderTheReturnRuleAPieceDroppedOnTheTrayGoesToItsSlot) {
    state->returnPolyToTakenTablePlace = true;
    const Vec2 home = piece->Position();
    // The second round starts on the field, yet home is still the slot the piece had before it was
    // placed.
    for (const bool fromField : {false, true}) {
        if (fromField) Drag(piece, Vec2Int(3, 0));
        Drag(piece, TrayRect().Center());
        hand->Settle();
        EXPECT_LT(distance(piece->Position(), home), 0.01F);
        ExpectAtRest();
    }
}

TEST_F(DragTest, APieceAcrossADividerTurnsRedAndDoesNotSnap) {
    // Set before Open, so that the level opened next is built with it, and the piece is then
    // fetched again from that level.
    settings->gameplayDividersShare = 100;
    Open();
    piece = InTray(Square);
    hand->Take(*piece);
    hand->CarryTo(*Cell({0, 0}));
    EXPECT_EQ(piece->HeaderPolyCell()->GridOutlineColor(), (Color{1, 0, 0, 1}));

    hand->Release();
    hand->Settle();
    EXPECT_FALSE(piece->IsSnapped());
    EXPECT_EQ(piece->HeaderPolyCell()->GridOutlineColor(), Color::White);
    ExpectAtRest();
}

TEST_F(DragTest, AFlickBetweenTwoFramesStillPlacesThePiece) {
    const Vec2 grip = piece->Position();
    Input& pointer = scene.GetInput();
    // Move, press, move and release are fed with no step between them, so no frame ever sees the
    // button held down.
    pointer.FeedPointerMove(grip);
    pointer.FeedPointerButton(true);
    pointer.FeedPointerMove(Cell({3, 1})->Rect().WorldPosition() + Vec2(42, -80));
    pointer.FeedPointerButton(false);
    Step(2);
    EXPECT_EQ(piece->HeaderCellGridPosition(), Vec2Int(3, 0));
    ExpectAtRest();
}

TEST_F(DragTest, APieceStaysOnScreenAndComesHomeFromOutsideTheWindow) {
    for (const Vec2& outside : {Vec2(-900, 900), Vec2(3000, 5000), Vec2(500, -700)}) {
        hand->Take(*piece);
        Step();
        hand->Move(outside);
        // The pointer may leave the window, but the whole piece has to stay inside the root's
        // rectangle.
        EXPECT_TRUE(root.WorldRect().Contains(piece.As<Component>()->GetNode().WorldRect()));
        hand->Release();
        hand->Settle();
        ExpectAtRest();
    }
}

TEST_F(DragTest, LosingTheFocusLetsThePieceGo) {
    hand->Take(*piece);
    hand->CarryTo(Nowhere());
    player.SetFocus(false);
    hand->Settle();
    ExpectAtRest();
}

TEST_F(DragTest, AfterPopupsInMidDragTheNextReleaseLetsThePieceGo) {
    constexpr Route Second = Route::Popup("Second");
    hand->Take(*piece);
    hand->CarryTo(*Cell({3, 0}));
    const Vec2 frozen = piece->Position();

    Navigator().OnOpenWindowHandler.Raise(Popup);
    Navigator().OnOpenWindowHandler.Raise(Second);
    // One popup is still open, so input stays blocked: the move and the release below don't reach
    // the piece. A plain flag cleared by the first close would let them through.
    Navigator().OnCloseWindowHandler.Raise(Second);
    hand->Move({100, 100});
    hand->Release();
    Navigator().OnCloseWindowHandler.Raise(Popup);
    // The press lands on another piece, but the one still held from before keeps the hand. It
    // hasn't moved from above (3, 0), so the next release snaps it there.
    hand->Press(InTray(Bar)->Position());
    EXPECT_EQ(hand->Held(), piece);
    EXPECT_LT(distance(piece->Position(), frozen), 0.01F);

    hand->Release();
    EXPECT_TRUE(piece->IsSnapped());
    ExpectAtRest();
}

TEST_F(DragTest, ALevelLeftInMidDragLeavesNothingBehind) {
    hand->Take(*piece);
    // The popup never closes and the release goes unnoticed, so Open itself has to clear both the
    // drag and the block.
    Navigator().OnOpenWindowHandler.Raise(Popup);
    hand->Release();

    Open();
    EXPECT_FALSE(state->isMovingPoly);
    // Opening a scene, unlike a popup, doesn't block taking.
    Navigator().OnOpenWindowHandler.Raise(Route::Scene("Its own"));
    EXPECT_TRUE(hand->Take(*InTray(Bar)));
}

TEST_F(DragTest, APopupThatClosesAfterTheWinLeavesTakingBlocked) {
    Navigator().OnOpenWindowHandler.Raise(Popup);
    state->State.SetValue(GameState::Win);
    // Closing the popup lifts only its own block; the won level keeps taking blocked.
    Navigator().OnCloseWindowHandler.Raise(Popup);
    EXPECT_FALSE(hand->Take(*piece));
}

TEST_F(DragTest, NothingIsTakenWhileAPieceFliesOntoTheField) {
    Drag(piece, Vec2Int(3, 0));
    // Released without Settle, so the piece is still on its way back to (3, 0) when the next one
    // is tried.
    Drag(piece, Nowhere());
    EXPECT_FALSE(hand->Take(*InTray(Bar)));
    hand->Release();
    hand->Settle();
    EXPECT_TRUE(hand->Take(*InTray(Bar)));
}

TEST_F(DragTest, SomePiecesCannotBeTaken) {
    // Releases the pointer after each refusal, so the next attempt begins with a fresh press. Each
    // obstacle is also removed before the next is set up, which leaves a single reason for every
    // refusal.
    const auto expectRefused = [&](const char* why) {
        EXPECT_FALSE(hand->Take(*piece)) << why;
        EXPECT_FALSE(state->isMovingPoly) << why;
        hand->Release();
    };
    state->allowedPolyToInsert = InTray(Bar);
    expectRefused("only another is allowed");
    state->allowedPolyToInsert = nullptr;

    const auto blocker = root.AddChild("Blocker");
    blocker->Add<Image>();
    blocker->SetLayer(std::string(InputDispatcher::TutorialBlockerLayerName));
    expectRefused("the tutorial blocks it");
    blocker->SetActive(false);

    Drag(piece, Vec2Int(3, 0));
    Select(2);
    expectRefused("its colour is not selected");
    Select(1);
    hand->SolveColor();
    expectRefused("its colour is complete");
}

TEST_F(DragTest, APressPrefersACellThatItHitsSquarelyAndThenTheTopmost) {
    const auto bar = InTray(Bar);
    const Vec2 point = piece->HeaderPolyCell()->WorldPosition();
    bar->SetAsLastSibling();
    // The bar is on top both times. Moved up by 20 it is still hit squarely and wins as the
    // topmost; at 30 it is hit only loosely, so the piece below, hit squarely, wins.
    for (const auto& [away, expected] : {std::pair{20.0F, bar}, {30.0F, piece}}) {
        bar->SetPosition(point + Vec2(0, away));
        hand->Press(point + Vec2(0, 1));
        EXPECT_EQ(hand->Held(), expected);
        hand->Move({540, 1200});
        hand->Release();
        hand->Settle();
        // Puts the bar back on top for the second round, whatever the drag did to the order.
        bar->SetAsLastSibling();
    }
}

TEST_F(DragTest, ACloneLooksTheSameAndDoesNothing) {
    const Bitmap before = player.Capture();
    Node& original = piece.As<Component>()->GetNode();
    // The same sibling index keeps the drawing order, so the picture can match exactly once the
    // original is hidden.
    original.Clone(*original.Parent())->SetSiblingIndex(original.SiblingIndex());
    piece->ShowHide(false);
    Step();
    EXPECT_TRUE(player.Capture() == before);
    // The press falls where only the clone can be seen, and the clone must not answer it.
    EXPECT_FALSE(hand->Take(*piece));
}

}  // namespace
}  // namespace quillon
