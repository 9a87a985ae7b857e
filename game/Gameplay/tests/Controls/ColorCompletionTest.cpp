
/*
 * Checks what follows a finished colour: the shine over its cells, the emoji popup with its
 * thresholds and events, and the move to the next colour. The popup's rules are tested on a
 * ColorCompleteEmojiModel from NewModel, driven directly through Praise, while the other tests
 * play a level. ClosingTest then takes levels down in the middle of an entry, a hint or a
 * completion, once for each form of the chooser. Settings and emoji go in before the model or
 * level that uses them is built.
 */
#include "engine/assets/Resources.h"
#include "game/GameCommon/src/Infrastructure/Lifecycle/IAppLifecycleEventsProvider.h"
#include "game/Gameplay/src/Feature/Emoji/ColorCompleteEmojiModel.h"
#include "game/Gameplay/src/Feature/Emoji/ColorEmojiPopupView.h"
#include "game/Gameplay/tests/Controls/ControlsTest.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ColorCompletionTest : public ControlsTest {
protected:
    // Registers under one fixed key, so a later call replaces the list, as the test for an empty
    // list needs.
    void UseEmoji(std::vector<EmojiStatusItem> items) {
        container.Resolve<Resources>()->Register(ColorEmojiStatusScriptableObject::Key,
                                                 ColorEmojiStatusScriptableObject{std::move(items)});
    }

    std::shared_ptr<ColorCompleteEmojiModel> NewModel(std::vector<int> thresholds) {
        arraySettings->emojiShownAfterPlayerActionsThreshold = std::move(thresholds);
        auto model = module->Resolve<ColorCompleteEmojiModel>();
        Step(2);
        return model;
    }

    /// The word of the popup that a colour of so many moves earns; empty when it earns none.
    std::string Praise(ColorCompleteEmojiModel& model, int moves) {
        const Task<> popup = model.TryToShowEmojiStatusPopup(state, "E4572E", 1, moves);
        // A task that is finished at once means no popup was due. Otherwise the popup gets five
        // frames to appear, its word is read, and the wait for its end keeps it from overlapping
        // with the next call.
        if (popup.IsDone()) return {};
        Step(5);
        std::string word =
            root.GetAllInChildren<ColorEmojiPopupView>().at(0)->GetNode().GetAllInChildren<Text>().at(0)->GetText();
        Await(popup);
        return word;
    }
};

TEST_F(ColorCompletionTest, AShineInTheColoursShapeCrossesItsCellsAndGoes) {
    // Colour 1 covers three cells of row 0 and two of row 1, while cell (2, 1) belongs to colour
    // 2. The shine's rectangle therefore runs from cell (0, 1) at the lower left to cell (2, 0) at
    // the upper right.
    Play(LevelOf({{1, Bar, {0, 0}}, {1, Domino, {0, 1}}, {2, Domino, {2, 1}}}));
    hand->SolveColor();
    const auto shine = root.GetAllInChildren<ShinyTexture>().at(0);
    const Rect area = shine->GetNode().WorldRect();
    EXPECT_LT(distance(area.min, Cell({0, 1})->Rect().WorldRect().min), 0.1F);
    EXPECT_LT(distance(area.max, Cell({2, 0})->Rect().WorldRect().max), 0.1F);

    const Bitmap& pixels = shine->GetNode().Get<Image>()->GetSprite().texture->Read();
    // The last pixel is the top right one, inside cell (2, 0), and has the piece's colour. The
    // bottom right one lies over cell (2, 1) and must be blank, so the texture follows the shape
    // and not its bounding box.
    EXPECT_EQ(pixels.At(pixels.Size() - 1), Pixel::From(Color::Hex(0xE4572E)));
    EXPECT_EQ(pixels.At({pixels.Width() - 1, 0}), Pixel());
    StepFor(2s);
    EXPECT_FALSE(shine);
}

TEST_F(ColorCompletionTest, ThresholdsAreTakenInTurnAndNoEmojiShowsTwiceRunning) {
    UseEmoji({{"emoji/joy", "A"}, {"emoji/cool", "B"}});
    const auto model = NewModel({3, 5});
    std::string last;
    // The moves add up until the threshold is met and then start again from zero. Here 2 falls
    // short of 3, and 2 more make 4; next 4 falls short of 5, and 1 more reaches it. After the
    // last threshold the list begins again, so 3, 5 and 3 are each enough at once.
    for (const auto& [moves, due] :
         {std::pair{2, false}, {2, true}, {4, false}, {1, true}, {3, true}, {5, true}, {3, true}}) {
        const std::string word = Praise(*model, moves);
        ASSERT_EQ(!word.empty(), due);
        if (due) EXPECT_NE(std::exchange(last, word), word);
    }
}

TEST_F(ColorCompletionTest, ASingleEmojiRepeatsAndNoneShowsNothing) {
    UseEmoji({{"emoji/joy", "A"}});
    const auto model = NewModel({0});
    // A threshold of 0 makes every call due. With only one emoji to choose from, the rule against
    // repeats gives way.
    EXPECT_EQ(Praise(*model, 1) + Praise(*model, 1), "AA");
    UseEmoji({});
    EXPECT_EQ(Praise(*NewModel({0}), 1), "");
}

TEST_F(ColorCompletionTest, AMissingPictureIsReportedAndHoldsNothingUp) {
    UseEmoji({{"emoji/lost", "A"}});
    const Task<> popup = NewModel({0})->TryToShowEmojiStatusPopup(state, "E4572E", 1, 1);
    // The task must finish although the picture cannot be loaded; the failure shows up as a single
    // error that names the missing path.
    Step(10);
    ASSERT_TRUE(popup.IsDone());
    Await(popup);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("emoji/lost")));
    EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(ColorCompletionTest, APopupWithNoPictureClosesAtOnce) {
    const auto popup = Navigator().NavigateAndWaitForClose(NavigationRoutes::ColorEmojiPopup);
    Step(5);
    EXPECT_TRUE(popup.IsDone());
    EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(ColorCompletionTest, PlayTimeRunsFromTheLastEmojiAndNotInTheSettingsOrOutOfFocus) {
    const auto model = NewModel({0});
    const auto lifecycle = container.Resolve<IAppLifecycleEventsProvider>();
    StepFor(7s);
    const Task<> first = model->TryToShowEmojiStatusPopup(state, "E4572E", 1, 2);
    StepFor(4.5s);

    // The window events are raised by hand, with no settings popup opened. Focus goes and returns
    // while the settings count as open, and its return must not restart the clock. If the 10
    // seconds were counted, the second event would read 14 and not 4.
    Navigator().OnOpenWindowHandler.Raise(NavigationRoutes::SettingPopup);
    lifecycle->OnApplicationFocus.Raise(false);
    lifecycle->OnApplicationFocus.Raise(true);
    StepFor(10s);
    Navigator().OnCloseWindowHandler.Raise(NavigationRoutes::SettingPopup);
    Praise(*model, 6);

    const auto events = Events("emoji shown");
    EXPECT_THAT(events, ElementsAre(HasSubstr(R"("playtime from last emoji":"7.)"),
                                    HasSubstr(R"("playtime from last emoji":"4.)")));
    // The count starts again at each emoji: 6, not 8 with the first popup's 2 moves.
    EXPECT_THAT(events.back(), HasSubstr(R"("player actions from last emoji":"6")"));
}

TEST_F(ColorCompletionTest, TheNextColourAndTheShineWaitForTheEmojiWhichATapHurries) {
    arraySettings->emojiShownAfterPlayerActionsThreshold = {0};
    Play();
    hand->SolveColor();
    StepFor(0.5s);
    EXPECT_THAT(Windows(), ElementsAre("Color Emoji Popup"));
    // While the popup is up, the finished colour stays selected and the shine holds still. The tap
    // closes the popup, the next colour is selected, and the shine is checked a little later.
    EXPECT_EQ(Selected(), 1);
    const auto shine = root.GetAllInChildren<ShineEffect>().at(0);
    EXPECT_FALSE(shine->IsPlaying());
    Tap(Vec2(540, 960));
    StepFor(0.5s);
    EXPECT_THAT(Windows(), IsEmpty());
    EXPECT_EQ(Selected(), 2);
    StepFor(0.3s);
    EXPECT_TRUE(shine->IsPlaying());
}

TEST_F(ColorCompletionTest, ResetAndHintDoNothingWhileTheSelectedColourIsComplete) {
    settings->gameplayProgressionInsteadColorChoose = 1;
    GiveHints(1);
    // With a single colour there is none to move on to, so the completed one stays selected. The
    // unchanged balance of 1 shows that the refused hint was not paid for.
    Play(Stripes(1));
    hand->SolveColor();
    Tap(Part("Reset"));
    TapHint();
    StepFor(1s);
    EXPECT_TRUE(table->IsAllPoliesPlaced(1));
    EXPECT_EQ(Balance(), 1);
    EXPECT_THAT(Events("color reset"), IsEmpty());
}

/// Whether the chooser is the slider.
class ClosingTest : public ControlsTest, public testing::WithParamInterface<int> {
protected:
    /// Closes a fresh level after each number of frames up to `frames`. What outlives it would log, or crash.
    void CloseAtEveryFrame(int frames, const std::function<void()>& begin) {
        settings->gameplayProgressionInsteadColorChoose = GetParam();
        for (int frame = 0; frame <= frames; ++frame) {
            begin();
            Step(frame);
            // A weak pointer, so that the test itself does not keep the presenter alive. It must
            // have expired six frames after closing, which fails if an unfinished task still holds
            // on to it.
            const std::weak_ptr<BottomPanelPresenter> presenter = panel;
            Close();
            // Close does not deal with the popup, which belongs to the navigation and could reach
            // into the next round.
            Navigator().TryToClose(NavigationRoutes::ColorEmojiPopup);
            Step(6);
            ASSERT_TRUE(presenter.expired()) << frame;
            ASSERT_EQ(Selected(), 0) << frame;
            ASSERT_THAT(errors.Take(), IsEmpty()) << frame;
        }
    }
};

TEST_P(ClosingTest, DuringTheEntry) {
    CloseAtEveryFrame(45, [this] { Begin(Stripes(6)); });
}

TEST_P(ClosingTest, DuringAHint) {
    // The parameter serves twice, so the two runs also cover both values of this setting.
    settings->hintOnlyOnePiece = GetParam();
    // One balance has to last for all 41 rounds, frames 0 to 40, each of which taps the hint once.
    GiveHints(100);
    CloseAtEveryFrame(40, [this] {
        Play();
        TapHint();
    });
}

TEST_P(ClosingTest, DuringAColoursCompletion) {
    // Makes the popup due for the solved colour, so that closing also falls into its time on
    // screen.
    arraySettings->emojiShownAfterPlayerActionsThreshold = {0};
    CloseAtEveryFrame(GetParam() ? 35 : 110, [this] {
        Play(Stripes(2));
        hand->SolveColor();
    });
}

// 0 runs the tests with the colour buttons, 1 with the slider.
INSTANTIATE_TEST_SUITE_P(Choosers, ClosingTest, testing::Values(0, 1));

}  // namespace

}  // namespace quillon
