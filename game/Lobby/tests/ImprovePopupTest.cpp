/*
 * Opens the improve popup by navigation, either with a tutorial picture or with a puzzle from the
 * lobby, and follows it through painting to its closing. Open sets the tutorial step first, then
 * navigates and subscribes as soon as the view appears; the tests then compare how often the
 * painting completed and how often the closing action ran. A tutorial picture waits for a tap on
 * Improve, while a lobby puzzle is painted without one.
 */
#include "engine/motion/Animator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/GameCommon/src/Infrastructure/HandPointer/HandPointerViews.h"
#include "game/Lobby/src/Feature/Improve/LobbyPuzzleImproveView.h"
#include "game/Lobby/src/Infrastructure/Tutorial/GlobalLobbyTutorialModel.h"
#include "game/Lobby/tests/LobbyModelsTest.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum LobbyTutorialStep;

class ImprovePopupTest : public LobbyModelsTest {
protected:
    void Open(RouteParameters parameters, LobbyTutorialStep step) {
        // The step goes into the profile before Initialize, so that the tutorial model starts from
        // it, and both come before the popup opens.
        profile->generic.lastLobbyTutorialPassedStep = static_cast<int>(step);
        Get<GlobalLobbyTutorialModel>().Initialize();
        const std::function<void()> action = [this] { ++actions; };
        parameters.emplace(NavigationParams::Action, action);
        closed = Navigator().NavigateAndWaitForClose(NavigationRoutes::LobbyPuzzleImprovePopup,
                                                     {.parameters = std::move(parameters)});
        // The view appears some frames after navigating, and its completion signal can be
        // subscribed to only then. The loop stops at the first frame that has it, or gives up
        // after 30.
        for (int frame = 0; frame < 30 && !view; ++frame) {
            Step();
            if (const auto views = root.GetAllInChildren<LobbyPuzzleImproveView>(); !views.empty())
                view = views.front();
        }
        ASSERT_TRUE(view);
        subscriptions += view->OnSendCompleted.Subscribe([this] { ++completions; });
    }

    // Hands over the picture itself instead of a puzzle id, so no models are needed. Progress and
    // difficulty are both -1, and the popup then shows neither strip nor stars.
    void OpenFromTutorial(LobbyTutorialStep step = Finish) {
        const Sprite picture = Picture();
        const ImproveInfo info{
            .progress = -1, .difficulty = -1, .pixelatedSprite = picture, .finalSprite = picture, .isInTutorial = true};
        Open({{NavigationParams::TutorialImprovedPuzzleData, info}}, step);
    }

    static Sprite Picture() {
        return Sprite::Of(Bitmap({24, 24}, Pixel::From(Color::Hex(0x58A6D8))), Filter::Nearest, "picture");
    }
    Node& Part(std::string_view path) { return *view->GetNode().Find(path); }
    bool Shows(std::string_view path) { return Part(path).IsActiveInHierarchy(); }
    // A pointer on its way out can still be an active node, so its animator's hide flag counts as
    // hidden too.
    bool HandShows() {
        const auto hands = view->GetNode().GetAllInChildren<StaticHandPointerView>();
        return !hands.empty() && hands.front()->GetNode().IsActive() &&
               !hands.front()->GetNode().Get<Animator>()->GetBool("hide");
    }
    // False before Open as well, when there is no task yet.
    bool IsClosed() { return closed && closed->IsDone(); }

    Handle<LobbyPuzzleImproveView> view;
    std::optional<Task<RouteValue>> closed;
    int actions = 0;
    int completions = 0;
    Subscriptions subscriptions;
};

TEST_F(ImprovePopupTest, TheTutorialsPictureIsPaintedAndThenTheWayOnShows) {
    OpenFromTutorial(Finish);
    EXPECT_EQ(Part("Stage/LevelProgress").Get<CanvasGroup>()->Alpha(), 0);
    // Close and Continue stay hidden until the painting is done, so the tap on Improve is the only
    // way on.
    for (const auto* hidden : {"Stage/Difficulty", "Stage/Close", "Stage/Continue", "Stage/Settings"})
        EXPECT_FALSE(Shows(hidden)) << hidden;
    StepFor(2s);
    ASSERT_TRUE(HandShows());

    Tap(Part("Stage/BeforeImprove/Improve"));
    EXPECT_FALSE(HandShows());
    // Painting is still under way after 1.5 s and has finished by 3.5 s; the close button must not
    // come before that.
    StepFor(1.5s);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Shows("Stage/Close"));
    StepFor(2s);
    EXPECT_EQ(completions, 1);
    // The list is exact and in order, so one sound too many fails here as well.
    EXPECT_THAT(audio->sounds,
                ElementsAre(AudioParams::Improve, AudioParams::ImprovePictureCompleted, AudioParams::Popup));
    EXPECT_TRUE(Shows("Stage/Close") && Shows("Stage/Continue"));
    EXPECT_FALSE(Shows("Stage/BeforeImprove"));

    Tap(Part("Stage/Continue"));
    StepFor(0.5s);
    EXPECT_TRUE(IsClosed());
    EXPECT_EQ(actions, 1);
    // The profile was at Finish, yet finishing the tutorial's picture leaves PuzzleImproved as the
    // last step.
    EXPECT_EQ(profile->generic.lastLobbyTutorialPassedStep, static_cast<int>(PuzzleImproved));
}

TEST_F(ImprovePopupTest, OnlyAPassedLobbyTutorialGetsTheCloseButtonAndTheBackKeyClosesOnce) {
    OpenFromTutorial(None);
    // Pressed before the picture is painted, the back key must not close the popup, or there would
    // be nothing left to tap.
    player.HoldKey(Key::Back, 10);
    Tap(Part("Stage/BeforeImprove/Improve"));
    StepFor(4s);
    ASSERT_EQ(completions, 1);
    EXPECT_FALSE(Shows("Stage/Close"));
    EXPECT_FALSE(IsClosed());

    // With the lobby tutorial not passed, no close button has come even after the painting, but
    // the back key now works and runs the action exactly once.
    player.HoldKey(Key::Back, 10);
    StepFor(0.5s);
    EXPECT_TRUE(IsClosed());
    EXPECT_EQ(actions, 1);
}

TEST_F(ImprovePopupTest, AViewThatGoesWhilePaintingEndsQuietly) {
    OpenFromTutorial();
    Tap(Part("Stage/BeforeImprove/Improve"));
    // Half a second is in the middle of the painting. The 4 s after closing are longer than the
    // painting takes, so a run that went on would have completed by then.
    StepFor(0.5s);
    Navigator().TryToClose(NavigationRoutes::LobbyPuzzleImprovePopup);
    StepFor(4s);
    EXPECT_TRUE(IsClosed());
    EXPECT_EQ(completions, 0);
    // The handle empties by itself once the view is gone, and no hand pointer is left behind.
    EXPECT_FALSE(view);
    EXPECT_THAT(root.GetAllInChildren<StaticHandPointerView>(), IsEmpty());
}

TEST_F(ImprovePopupTest, ALobbyPuzzleIsImprovedAtOnceWithItsStripAndStars) {
    AddPuzzle("fox").difficulty = 3;
    AddCheckpoint({"fox"});
    Win("fox", 4);
    InitModels();
    const auto fox = Levels().GetPuzzleData("fox");
    // Set by hand after InitModels, because Levels() hands out the puzzle only then; the popup
    // finds both pictures on the puzzle named by its id.
    fox->PixelatedSprite = fox->FinalSprite = Picture();
    Open({{NavigationParams::PuzzleId, std::string("fox")}}, Finish);
    EXPECT_TRUE(Shows("Stage/Difficulty"));
    // One segment for each of the fox's four levels.
    EXPECT_EQ(Part("Stage/LevelProgress/Content").ChildCount(), 4);
    // Nothing is tapped, so the completion counted after this wait shows that the painting started
    // by itself.
    StepFor(4s);
    Screenshot("improve-lobby-puzzle");
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(Recorded("product"), testing::Contains(testing::HasSubstr("picture completed popup")));
    // Unlike the tutorial's picture, a lobby puzzle leaves the tutorial step as it was.
    EXPECT_EQ(profile->generic.lastLobbyTutorialPassedStep, static_cast<int>(Finish));
}

}  // namespace

}  // namespace quillon
