
/*
 * Taps through small levels to check the colour chooser in both its forms, the row of buttons and
 * the slider, and the panel around it. The ControlsTest base builds the level and its panel, and
 * the fixture here reads back what the scene shows: animator states, rectangles and the slider's
 * stops. `gameplayProgressionInsteadColorChoose` selects the form, and it has to be set before
 * Play or Begin, which build the chooser.
 */
#include "engine/ui/graphics/Painter.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/Gameplay/src/Feature/Chooser/Slider/ColorProgressSliderView.h"
#include "game/Gameplay/tests/Controls/ControlsTest.h"

namespace quillon {

namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::IsEmpty;

class ChooserTest : public ControlsTest {
protected:
    void TapColor(int colorIndex) {
        Tap(ButtonOf(colorIndex).GetNode());
        // The row slides after a choice, and the tests compare positions right after this call, so
        // it has to have come to rest.
        StepFor(0.4s);
    }
    std::string LookOf(int colorIndex) const { return ButtonOf(colorIndex).GetNode().Get<Animator>()->StateName(); }
    Rect Row() const { return Part("ColorPicker").WorldRect(); }
    Rect Buttons() const { return Panel().GetColorPickerView().Content().WorldRect(); }

    std::vector<ColorNodeState> Stops() const {
        std::vector<ColorNodeState> states;
        for (const auto& node : root.GetAllInChildren<ColorNodeView>()) states.push_back(node->CurrentNodeState());
        return states;
    }
};

TEST_F(ChooserTest, AShortRowIsCentredAndATapSelects) {
    Play();
    EXPECT_NEAR(Buttons().Center().x, Row().Center().x, 0.1);
    TapColor(3);
    EXPECT_EQ(Selected(), 3);
    EXPECT_EQ(LookOf(1), "Passive");
    EXPECT_EQ(LookOf(3), "Active");
    EXPECT_NEAR(Buttons().Center().x, Row().Center().x, 0.1);

    // While a piece is on the move a tap on another colour is ignored, so 3 stays selected.
    state->isMovingPoly = true;
    TapColor(2);
    EXPECT_EQ(Selected(), 3);
}

TEST_F(ChooserTest, ALongRowCentresTheChosenColourAndLeavesNoGapAtItsEnds) {
    Play(Stripes(8));
    // The first colour cannot be centred without a gap on its left, so the row rests with its left
    // edges aligned. Colour 4 has neighbours enough on both sides to reach the middle, and colour
    // 8 ends with the right edges aligned.
    EXPECT_NEAR(Buttons().min.x, Row().min.x, 0.1);
    TapColor(4);
    EXPECT_NEAR(ButtonOf(4).GetNode().WorldPosition().x, Row().Center().x, 0.1);
    TapColor(6);
    TapColor(8);
    EXPECT_EQ(Selected(), 8);
    EXPECT_NEAR(Buttons().max.x, Row().max.x, 0.1);
}

TEST_F(ChooserTest, ALockedRowStaysLockedWhenItHasFinishedMoving) {
    Play(Stripes(8));
    // A plain Tap, not TapColor, so that the lock falls while the row is still sliding. The half
    // second after it lets the slide end, which must not unlock the row.
    Tap(ButtonOf(4).GetNode());
    state->IsAbleToChangeColor.SetValue(false);
    StepFor(0.5s);
    TapColor(5);
    EXPECT_EQ(Selected(), 4);

    state->IsAbleToChangeColor.SetValue(true);
    TapColor(5);
    EXPECT_EQ(Selected(), 5);
}

TEST_F(ChooserTest, TwoTapsWithNoMoveBetweenThemSendTheColourBack) {
    Play(SmallLevel());
    TapColor(1);
    EXPECT_EQ(LookOf(1), "Active") << "There is nothing to reset yet";

    // With a piece on the grid, the first tap on the selected colour only arms the reset. Placing
    // another piece disarms it, so the tap after that arms it afresh and both pieces stay on the
    // grid.
    hand->PlaceOne();
    TapColor(1);
    EXPECT_EQ(LookOf(1), "Reset");
    hand->PlaceOne();
    TapColor(1);
    EXPECT_EQ(hand->Pieces(Grid).size(), 2U);

    // This is the second tap in a row with no move between, and it carries the reset out.
    TapColor(1);
    hand->Settle();
    EXPECT_THAT(hand->Pieces(Grid), IsEmpty());
    EXPECT_EQ(LookOf(1), "Active");
    EXPECT_THAT(audio->sounds, Contains(AudioParams::ColorReset).Times(1));
    // The play time must have two decimals with a 0 at the end, in keeping with the 100 ms
    // TimeCounter that Begin passes to the dispatcher. The two player actions are the two placed
    // pieces; the taps on the colour do not count.
    EXPECT_THAT(
        Events("color reset"),
        ElementsAre(ContainsRegex(
            R"("puzzle id":"fox","puzzle type":"regular","puzzle difficulty":"2","total puzzle levels":"4","level n":"3",)"
            R"("colorCode":"E4572E","colorOrder":"1","playtime current color":"[0-9]+\.[0-9]0","hints used":"False",)"
            R"("player actions current color":"2")")));
}

TEST_F(ChooserTest, AFinishedColourGivesWayToTheFirstOpenOneWithoutWaitingForTheAd) {
    adsSettings->interstitialAfterNotLastColorComplete = 1;
    ads->ready = true;
    Play();
    TapColor(3);
    hand->SolveColor();

    // Selection goes back to 1, the first colour still open, and this is read with no extra wait
    // after the solve.
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(LookOf(3), "Completed");
    EXPECT_THAT(ads->placements, ElementsAre("color complete"));
    EXPECT_THAT(
        Events("color completed"),
        ElementsAre(ContainsRegex(
            R"("total puzzle levels":"4","with interstitial after":"True","colorCode":"FFD966","colorOrder":"3",)"
            R"("level n":"3","playtime current color":"[0-9.]+","hints used":"False","player actions current color":"2")")));
    // A completed colour can no longer be chosen.
    TapColor(3);
    EXPECT_EQ(Selected(), 1);

    hand->SolveColor();
    ads->ready = true;
    hand->SolveColor();
    EXPECT_EQ(ads->placements.size(), 1U) << "None was ready for the second colour, and none follows the last";
    EXPECT_THAT(audio->sounds, Contains(AudioParams::ColorFinalPiece).Times(3));
}

TEST_F(ChooserTest, TheSliderLeadsThroughTheColoursAndItsButtonResets) {
    using enum ColorNodeState;
    settings->gameplayProgressionInsteadColorChoose = 1;
    Play();
    const auto bar = root.GetAllInChildren<ColorSliderView>().front()->GetNode().Find("Bar/Track/Fill")->Get<Image>();
    hand->PlaceOne();
    StepFor(1s);
    EXPECT_THAT(Stops(), ElementsAre(Current, Empty, Empty));
    // One placed piece does not move the bar. The first ColorSliderView fills from 0 to 1 with the
    // first colour alone, although two more colours are still open.
    EXPECT_EQ(bar->FillAmount(), 0);

    Tap(Part("Reset"));
    hand->Settle();
    EXPECT_THAT(hand->Pieces(Grid), IsEmpty());

    hand->SolveColor();
    StepFor(1s);
    EXPECT_THAT(Stops(), ElementsAre(Filled, Current, Empty));
    EXPECT_EQ(bar->FillAmount(), 1);
    // The reset button takes on the colour that is now current, the second one.
    EXPECT_EQ(Part("Reset/Face/Color").Get<Shape>()->GetColor(), Color::Hex(0x17A699));

    hand->SolveLevel();
    EXPECT_THAT(Stops(), ElementsAre(Filled, Filled, Filled));
}

TEST_F(ChooserTest, ThePanelEntersFromLeftToRightAndLeavesAsOne) {
    // Begin rather than Play, whose one second of waiting would skip the entry. The three samples
    // fall 0.1, 0.3 and 0.9 seconds in, and each finds one more control visible, in the order
    // hint, first colour, settings.
    Begin(Stripes(3));
    const auto shown = [&] {
        const auto shows = [](const IAnimatedView& view) { return view.AnimatedCanvasGroup().Alpha() > 0; };
        return std::vector{shows(Panel().GetHintButtonView()), shows(ButtonOf(1)),
                           shows(Panel().GetSettingsButtonView())};
    };
    StepFor(0.1s);
    EXPECT_THAT(shown(), ElementsAre(true, false, false));
    StepFor(0.2s);
    EXPECT_THAT(shown(), ElementsAre(true, true, false));
    StepFor(0.6s);
    EXPECT_THAT(shown(), ElementsAre(true, true, true));
    Await(panel->ExitAsync({}, {}));
    EXPECT_THAT(shown(), ElementsAre(false, false, false));
}

TEST_F(ChooserTest, ControlsAtRestAreNotRedrawn) {
    for (const int slider : {0, 1}) {
        settings->gameplayProgressionInsteadColorChoose = slider;
        Play(Stripes(8));
        hand->SolveColor();
        StepFor(3s);
        Painter painter(scene);
        // This first check and the Paint use up the changes left from playing, so the later check
        // answers only for the idle second between them.
        painter.NeedsPainting();
        painter.Paint();
        StepFor(1s);
        EXPECT_FALSE(painter.NeedsPainting()) << slider;
        // The next round builds a new level over the same fixture, so this one has to be taken
        // down first.
        Close();
    }
}

}  // namespace

}  // namespace quillon
