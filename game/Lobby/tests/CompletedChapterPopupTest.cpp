/*
 * Opens the completed chapter popup through navigation, steps it frame by frame and checks its
 * tiles, sounds, buttons, tutorial blocker and closing. The fixture supplies three puzzles, a
 * carousel and an event caller, hands them over as one positional list, and reads the outcome from
 * the popup's node tree by name. Timed checks count from the frame the confetti shows, so
 * StepToConfetti comes before the waits whose length matters. The popup is looked up afresh at
 * each use, which lets a test see that it has gone.
 */
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/text/Text.h"
#include "game/GameCommon/src/Infrastructure/Extensions/EventCaller.h"
#include "game/Lobby/src/Feature/Carousel/CarouselContainer.h"
#include "game/Lobby/src/Feature/Completion/CompletedChapterPopupView.h"
#include "game/Lobby/src/Infrastructure/Tutorial/GlobalLobbyTutorialModel.h"
#include "game/Lobby/tests/LobbyModelsTest.h"
#include "game/Localization/src/Infrastructure/LocalizationCollection.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

namespace {

using testing::Contains;
using testing::Not;
using State = LobbyPuzzleItemView::AnimationState;
using enum LobbyTutorialStep;

class CompletedChapterPopupTest : public LobbyModelsTest {
protected:
    void SetUp() override {
        LobbyModelsTest::SetUp();
        const ConfigJsonData texts{"base", R"([{"id": "completed_chapter_popup/title", "en": "Chapter complete!"},
                                               {"id": "completed_chapter_popup/new_pictures", "en": "New pictures"},
                                               {"id": "completed_chapter_popup/skip", "en": "Skip"},
                                               {"id": "completed_chapter_popup/continue", "en": "Continue"}])"};
        Get<LocalizationCollection>().AddConfigurationJson({texts});
        Get<LocalizationCollection>().ConsumeConfigurationJson(texts);
        // Chapter() looks up these same three ids, so the two lists have to change together.
        AddCheckpoint({"fox", "owl", "kite"});
        InitModels();
        carousel = Template("Carousel", BuildCarouselContainer).Instantiate(root, &container);
    }

    LobbyPuzzles Chapter() {
        return {Levels().GetPuzzleData("fox"), Levels().GetPuzzleData("owl"), Levels().GetPuzzleData("kite")};
    }

    // The whole list travels as one route value, and the popup tells its parts by position:
    // carousel, caller, puzzles. The task returned finishes when the popup closes, so a test keeps
    // it to await the closing.
    Task<RouteValue> Open(std::vector<RouteValue> parameters) {
        return Get<INavigation>().NavigateAndWaitForClose(
            NavigationRoutes::UnlockedPuzzlePopUp,
            {.parameters = {{NavigationParams::Parameters, std::move(parameters)}}, .popupLayer = PopupLayer::Top});
    }
    Task<RouteValue> Open() { return Open({carousel, introEnded, Chapter()}); }

    // Null while no popup is in the tree, so this doubles as the check that it has closed.
    Handle<CompletedChapterPopupView> View() {
        const auto views = root.GetAllInChildren<CompletedChapterPopupView>();
        return views.empty() ? nullptr : views.front();
    }
    /// The first node of that name in the popup.
    Node& Part(std::string_view name) {
        // Needs an open popup, since View() is dereferenced. A missing name throws with that name
        // instead of passing a null node on.
        Node* found = Search(View()->GetNode(), name);
        if (!found) throw std::out_of_range(std::string(name));
        return *found;
    }
    // Depth first: a node is tested before its children, and the first branch with a match wins.
    // Hidden nodes have to be found too, since Shows is asked about parts that are switched off.
    static Node* Search(Node& node, std::string_view name) {
        if (node.Name() == name) return &node;
        for (Node& child : node.Children()) {
            if (Node* found = Search(child, name)) return found;
        }
        return nullptr;
    }
    bool Shows(std::string_view name) { return Part(name).IsActiveInHierarchy(); }
    // One value per tile in tile order, the filler included, so a chapter of three gives four.
    std::vector<float> Alphas() {
        std::vector<float> alphas;
        for (const auto& tile : View()->Tiles()) alphas.push_back(tile->MainCanvasGroup().Alpha());
        return alphas;
    }
    /// Until the grid is built and the confetti starts, which is when the tiles' wait begins.
    void StepToConfetti() {
        // View() is tested before Shows on every frame, because Shows dereferences the popup. The
        // limit of 120 frames turns a popup that never starts into a failure instead of an endless
        // loop.
        for (int frame = 0; frame < 120 && !(View() && Shows("Confetti")); ++frame) Step();
        ASSERT_TRUE(View() && Shows("Confetti"));
    }
    GlobalLobbyTutorialModel& Tutorial() { return Get<GlobalLobbyTutorialModel>(); }

    Handle<CarouselContainer> carousel;
    int told = 0;
    // Each call of the caller adds one to told, which lets the tests check that the end of the
    // intro is reported exactly once, or not at all.
    std::shared_ptr<EventCaller> introEnded = std::make_shared<EventCaller>([this] { ++told; });
};

TEST_F(CompletedChapterPopupTest, TheTilesComeInLockedThenUnlockOneAfterAnotherAndThenItWaitsForContinue) {
    const auto closed = Open();
    StepToConfetti();
    EXPECT_EQ(Part("Count").GetAllInChildren<quillon::Text>().back()->GetText(), "3");
    // Three puzzles and one filler, which comes last and carries no data.
    ASSERT_EQ(View()->Tiles().size(), 4U);
    EXPECT_FALSE(View()->Tiles().back()->Data());
    EXPECT_THAT(audio->sounds, Contains(std::string("Audio/qn-title-puzzle-complete-wholesound")));
    Screenshot("chapter-completed-start");

    // The tiles wait half a second, then come in 100 ms apart; the filler never shows.
    StepFor(0.55s);
    // The tiles are due at 0.5, 0.6 and 0.7 s, so at 0.55 s only the first is in, and 0.2 s later
    // all three are.
    EXPECT_THAT(Alphas(), testing::ElementsAre(1, 0, 0, 0));
    EXPECT_EQ(View()->Tiles().front()->CurrentAnimationState(), State::LockedIntro);
    StepFor(0.2s);
    EXPECT_THAT(Alphas(), testing::ElementsAre(1, 1, 1, 0));

    // A second after the first pass they unlock, 200 ms apart.
    StepFor(1s);
    // The first pass ends at about 0.5 + 3 x 0.1 = 0.8 s, and the unlocking starts a second later,
    // at about 1.8 s. The clock stands at 1.75 s here, just before it, and at 1.85 s after the
    // next wait, when the first tile is unlocking and the third still has to wait its turn.
    EXPECT_THAT(audio->sounds, Not(Contains(std::string("Audio/qn-new-pictures-unlock"))));
    StepFor(0.1s);
    EXPECT_THAT(audio->sounds, Contains(std::string("Audio/qn-new-pictures-unlock")));
    EXPECT_EQ(View()->Tiles()[0]->CurrentAnimationState(), State::Unlocking);
    EXPECT_EQ(View()->Tiles()[2]->CurrentAnimationState(), State::LockedIntro);
    Screenshot("chapter-completed-middle");

    // Three unlocks 0.2 s apart take the second pass from 1.8 to about 2.4 s. At 2.35 s Skip is
    // still up and the caller silent; at 2.45 s Continue has taken its place and the caller has
    // been told.
    StepFor(0.5s);
    EXPECT_TRUE(Shows("Skip"));
    EXPECT_FALSE(Shows("Continue"));
    EXPECT_EQ(told, 0);
    StepFor(0.1s);
    EXPECT_FALSE(Shows("Skip"));
    EXPECT_TRUE(Shows("Continue"));
    EXPECT_EQ(told, 1);
    StepFor(0.5s);
    Screenshot("chapter-completed-end");

    // The tap starts the tiles' outro while the popup is still there; it goes only after that, and
    // closing does not tell the caller a second time.
    Tap(Part("Continue"));
    EXPECT_EQ(View()->Tiles()[0]->CurrentAnimationState(), State::Outro);
    Await(closed);
    EXPECT_FALSE(View());
    EXPECT_EQ(told, 1);
    EXPECT_THAT(audio->sounds, Contains(std::string("Audio/qn-tap")));
}

TEST_F(CompletedChapterPopupTest, ALimitedPictureUnlocksWithItsOwnSound) {
    // Only the second of the three puzzles is limited, yet the usual unlock sound must not be
    // heard at all, although the first tile starts unlocking at about 1.8 s, within the 2 s
    // waited.
    Levels().GetPuzzleData("owl")->IsLimited = true;
    const auto closed = Open();
    StepToConfetti();
    StepFor(2s);
    EXPECT_THAT(audio->sounds, Contains(std::string("Audio/qn-limited-pic-popup-appearance")));
    EXPECT_THAT(audio->sounds, Not(Contains(std::string("Audio/qn-new-pictures-unlock"))));
}

TEST_F(CompletedChapterPopupTest, ASkipStopsThePassAtItsNextTileAndShowsContinueAtOnce) {
    const auto closed = Open();
    StepToConfetti();
    // At 0.55 s the first tile is in and the other two are still to come, so the skip lands in the
    // middle of the first pass.
    StepFor(0.55s);
    Tap(Part("Skip"));
    Step();
    EXPECT_TRUE(Shows("Continue"));
    EXPECT_FALSE(Shows("Skip"));
    EXPECT_FALSE(Shows("Confetti"));
    EXPECT_EQ(told, 1);
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(View()->Tiles()[index]->CurrentAnimationState(), State::Idle) << index;
    // The tiles come in 0.1 s apart, so a pass still running would change these values within the
    // next 0.3 s. Equal values show that it stopped, and told stays at one because the skip has
    // already reported the end.
    const std::vector<float> skipped = Alphas();
    StepFor(0.3s);
    EXPECT_EQ(Alphas(), skipped);
    EXPECT_EQ(View()->Tiles()[1]->CurrentAnimationState(), State::Idle);
    EXPECT_EQ(told, 1);
}

TEST_F(CompletedChapterPopupTest, WithoutTheCarouselOrTheCallerItClosesAtOnce) {
    // The first list has an empty value in the caller's place, the second lacks the carousel so
    // that the caller slides into its place, and the third is empty. The caller stays silent even
    // in the second, which does carry it.
    for (const auto& parameters : {std::vector<RouteValue>{carousel, RouteValue{}, Chapter()},
                                   std::vector<RouteValue>{introEnded, Chapter()}, std::vector<RouteValue>{}}) {
        const auto closed = Open(parameters);
        Step(3);
        EXPECT_TRUE(closed.IsDone()) << parameters.size();
        EXPECT_FALSE(View());
    }
    EXPECT_EQ(told, 0);
}

TEST_F(CompletedChapterPopupTest, TheTutorialPointsAtContinueOnlyFromItsOwnStepsAndMovesOnWhenItCloses) {
    // The step when the popup opens, the step set while the intro runs, whether the blocker is
    // still up once Continue shows, and the step left after closing.
    struct Case {
        LobbyTutorialStep atOpening;
        LobbyTutorialStep atIntroEnd;
        bool blocked;
        LobbyTutorialStep afterClose;
    };
    // Staying on ImproveContinue keeps the blocker up and the step unchanged. Moving to
    // PuzzleImproved during the intro lifts the blocker, and closing then leads to HardText.
    // ChapterContinue leads there too, without a blocker at any time, and Finish is left alone.
    for (const auto& [atOpening, atIntroEnd, blocked, afterClose] :
         {Case{ImproveContinue, ImproveContinue, true, ImproveContinue},
          Case{ImproveContinue, PuzzleImproved, false, HardText},
          Case{ChapterContinue, ChapterContinue, false, HardText}, Case{Finish, Finish, false, Finish}}) {
        Tutorial().UpdateStep(atOpening);
        const auto closed = Open();
        StepToConfetti();
        EXPECT_EQ(View()->Blocker().IsActive(), atOpening == ImproveContinue);
        Tutorial().UpdateStep(atIntroEnd);
        // Longer than the 2.4 s or so that both passes take, so the intro has ended.
        StepFor(2.5s);
        EXPECT_TRUE(Shows("Continue"));
        EXPECT_EQ(View()->Blocker().IsActive(), blocked) << static_cast<int>(atOpening);
        // Closes by route instead of by tapping Continue, so the change of step has to come from
        // the closing itself.
        Get<INavigation>().TryToClose(NavigationRoutes::UnlockedPuzzlePopUp);
        Await(closed);
        EXPECT_EQ(Tutorial().CurrentStep(), afterClose) << static_cast<int>(atIntroEnd);
    }
}

}  // namespace
}  // namespace quillon
