/*
 * Checks how the field draws its cells: which mark a cell carries, which state it is in and how it
 * is stacked among its siblings. Tests change the shared state, the colours, the pieces or the
 * cells, step past the fades and read the scene back. Broken level data and closing in the middle
 * of an animation are covered as well.
 */
#include "engine/ui/text/Text.h"
#include "game/Gameplay/tests/Field/FieldTest.h"
#include "game/Gameplay/tests/Model/Fakes.h"

namespace quillon {

namespace {

using enum GridCellState;
using testing::ElementsAre;
using testing::HasSubstr;

class FieldGridTest : public FieldTest {
protected:
    /// What can be seen on a cell: "Number 2", "SelectedNumber 1", "Dot" or nothing.
    std::string Mark(int column, int row) const {
        std::string marks;
        for (const auto& graphic : At(column, row)->Rect().GetAllInChildren<Graphic>()) {
            // A fade shows two marks at once, and both are joined without a space, as in "Number
            // 2SelectedNumber 2". Only a graphic that is fully transparent counts as gone.
            if (graphic->Alpha() == 0) continue;
            const std::string& name = graphic->GetNode().Name();
            if (const auto text = graphic.As<Text>()) marks += name + " " + text->GetText();
            if (name == "Dot") marks += name;
        }
        return marks;
    }

    /// The topmost of the field's children, from the lowest of them.
    std::vector<std::string> Stack(int count) const {
        std::vector<std::string> names;
        for (const Node& child : view->CellsContainer().Children()) names.push_back(child.Name());
        // The count must not exceed the number of children, since the range starts that far back
        // from the end.
        return {names.end() - count, names.end()};
    }
};

TEST_F(FieldGridTest, CentresThePictureAndNumbersItInTheOrderOfPlay) {
    OpenField(Draw({"112", ".12"}, {{{0, 0}, "1_1_1"}, {{1, 0}, "2_1_11"}, {{2, 0}, "2_1_11"}}), 2,
              ColorQueueType::Raise);

    // The middle is taken between the top left and bottom right cells of the picture, not of the
    // whole twelve by twelve field.
    EXPECT_EQ((At(0, 0)->Rect().WorldPosition() + At(2, 1)->Rect().WorldPosition()) / 2.0F,
              view->Rect().WorldPosition());
    // The number is the colour's turn, not its index: in this queue colour 2 is played first and
    // shows 1, and colour 1 shows 2.
    EXPECT_EQ(Mark(0, 0), "Number 2");
    EXPECT_EQ(Mark(2, 1), "SelectedNumber 1");
    EXPECT_EQ(At(1, 1)->HeaderCell(), At(1, 0));
    EXPECT_EQ(At(0, 1)->CurrentState(), Excess);
    // An excess cell lies within the picture's bounds but gets no graphics at all.
    EXPECT_EQ(At(0, 1)->Rect().ChildCount(), 0);
}

TEST_F(FieldGridTest, TheWayOfPlayingChoosesTheMarks) {
    // In order: colour by colour, progression in place of the chooser, the mark on the selected
    // colour and the mark on the other.
    const std::tuple<int, int, std::string, std::string> cases[]{
        {0, 1, "SelectedNumber 1", "Number 2"}, {1, 0, "SelectedNumber 1", ""}, {1, 1, "Dot", ""}};
    for (const auto& [colorByColor, progression, selected, other] : cases) {
        settings->gameplayFlowColorByColor = colorByColor;
        settings->gameplayProgressionInsteadColorChoose = progression;
        OpenField(Draw({"12"}), 2);
        state->ColorIndex.SetValue(1);
        StepFor(0.5s);
        EXPECT_EQ(Mark(0, 0), selected);
        EXPECT_EQ(Mark(1, 0), other);
    }
}

TEST_F(FieldGridTest, SelectionFadesOverAndEndsWithTheLevel) {
    OpenField(Draw({"123"}));
    state->ColorIndex.SetValue(2);
    // A tenth of a second is in the middle of the fade, when the old and the new number are both
    // visible. The next 0.3 seconds finish it.
    StepFor(0.1s);
    EXPECT_EQ(Mark(1, 0), "Number 2SelectedNumber 2");
    StepFor(0.3s);
    EXPECT_EQ(Mark(0, 0), "Number 1");
    EXPECT_EQ(Mark(1, 0), "SelectedNumber 2");

    // Completing colours 1 and 2 leaves the selection alone because colour 3 is still open. The
    // last colour to be completed clears it.
    colors->CompleteColor(1, true);
    colors->CompleteColor(2, true);
    EXPECT_EQ(At(1, 0)->CurrentState(), Selected);
    colors->CompleteColor(3, true);
    EXPECT_EQ(At(1, 0)->CurrentState(), Unselected);

    state->State.SetValue(GameState::Win);
    // After a win, a change of colour must no longer select cells.
    state->ColorIndex.SetValue(3);
    EXPECT_EQ(At(2, 0)->CurrentState(), Unselected);
}

TEST_F(FieldGridTest, CellsFollowThePiecesOverThem) {
    OpenField(Draw({"12"}));
    // Both cells get the same call, but only the one of the selected colour lights up.
    for (const int column : {0, 1}) At(column, 0)->SetStateOverDrag(true);
    EXPECT_EQ(At(0, 0)->CurrentState(), SelectedHighlighted);
    EXPECT_EQ(At(1, 0)->CurrentState(), Unselected);

    for (const int column : {0, 1}) At(column, 0)->SnapToGrid(1);
    EXPECT_EQ(At(0, 0)->CurrentState(), Selected);
    EXPECT_EQ(At(1, 0)->CurrentState(), Unselected);
    EXPECT_EQ(Mark(0, 0) + Mark(1, 0), "");

    // Emptied while the fade to the look of a filled cell still runs.
    state->ColorIndex.SetValue(2);
    At(1, 0)->TryToRelease(2);
    // Long enough for both fades to end, so a late end of the first one would show here as a
    // missing number.
    StepFor(0.5s);
    EXPECT_FALSE(At(1, 0)->IsFilled());
    EXPECT_EQ(Mark(1, 0), "SelectedNumber 2");
}

TEST_F(FieldGridTest, DividersLieOverEmptyCellsAndUnderFilledOnes) {
    OpenField(Draw({"1212"}));
    // Later siblings are drawn on top: the selected colour's cells are lifted over the shadows,
    // and the dividers over them.
    EXPECT_THAT(Stack(5), ElementsAre("Shadow", "Shadow", "Cell_0_0", "Cell_2_0", "Dividers"));

    // The table has to know the piece before its position is updated, as it reports an unknown one
    // as an error.
    const Handle<IPolyHolder> poly = root.AddChild("Piece")->Add<FakePoly>();
    poly->Model().colorIndex = 1;
    table->AddPolyominoToColor(1, poly);
    At(0, 0)->SnapToGrid(1);
    table->UpdatePolyPositions(1, {poly}, PolyominoGamePosition::Grid);
    EXPECT_THAT(Stack(3), ElementsAre("Cell_2_0", "Dividers", "Cell_0_0"));

    // The cell is emptied before the drag is announced, so that it counts as empty when the field
    // sorts its cells again. It then goes back under the dividers.
    At(0, 0)->TryToRelease(1);
    poly->OnDragStarted.Raise(poly);
    EXPECT_THAT(Stack(3), ElementsAre("Cell_2_0", "Cell_0_0", "Dividers"));

    state->ColorIndex.SetValue(2);
    EXPECT_THAT(Stack(5), ElementsAre("Shadow", "Shadow", "Cell_1_0", "Cell_3_0", "Dividers"));
}

TEST_F(FieldGridTest, ABrokenLevelIsAnErrorThatNamesIt) {
    // Draw makes 12 by 12 = 144 cells, so one fewer gives 143 and one more gives 145.
    FieldData cutShort = Draw({"1"});
    cutShort.field.pop_back();
    FieldData overLong = Draw({"1"});
    overLong.field.emplace_back();
    std::vector<std::string> lastRow(12);
    lastRow.back() = "1";

    // Draw supplies three colours, which puts 4 out of range. The shapes that leave the field
    // cross a different edge each: the first has a cell left of its header, the second starts in
    // the last column and the third in the last row.
    const std::pair<FieldData, const char*> cases[]{
        {cutShort, "143 cells"},
        {overLong, "145 cells"},
        {Draw({"14"}, {{{1, 0}, "1_1_1"}}), "colour 4 of 3"},
        {Draw({"1"}, {{{0, 0}, "3_2_0111"}}), "leaves the field"},
        {Draw({"...........1"}, {{{11, 0}, "2_2_11"}}), "leaves the field"},
        {Draw(lastRow, {{{0, 11}, "2_1_11"}}), "leaves the field"},
        {Draw({"1"}, {{{0, 0}, "blob"}}), "Invalid pattern"},
    };
    for (const auto& [level, problem] : cases) {
        // OpenField sets the level id before it initialises anything, which is why the message can
        // name it.
        EXPECT_THAT(
            [&] { OpenField(level, 1, ColorQueueType::Raise); },
            testing::ThrowsMessage<std::invalid_argument>(testing::AllOf(HasSubstr("[owl_1]"), HasSubstr(problem))));
    }
}

TEST_F(FieldGridTest, ClosingInMidAnimationLeavesNothingWaiting) {
    OpenField(Draw({"12"}));
    const auto entry = presenter->EntryAsync({}, {});
    state->ColorIndex.SetValue(2);
    Step(3);
    // Disposal must finish the entry task even though its animation has not run out.
    presenter->Dispose();
    dividers->Dispose();
    EXPECT_TRUE(entry.IsDone());

    view->GetNode().Destroy();
    Step(2);
    // The view is gone by now. A subscription that outlived Dispose would reach destroyed cells
    // through this change.
    state->ColorIndex.SetValue(1);
}

}  // namespace

}  // namespace quillon
