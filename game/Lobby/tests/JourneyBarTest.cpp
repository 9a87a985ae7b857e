
/*
 * Tests the lobby's journey bar by running its presenter against a built view, with pictures,
 * sound and profile replaced by fakes. Begin writes the journey and the current checkpoint,
 * initialises the models over them and then builds the view and the presenter. Start shows the
 * bar, and Run also waits until its callback has come. Strip reads the items back as one string,
 * so a single comparison covers their order, rewards and passed marks.
 */
#include "game/Lobby/src/Feature/JourneyBar/LobbyProgressBarPresenter.h"
#include "game/Lobby/src/Infrastructure/Journey/LobbyProgressModel.h"
#include "game/Lobby/tests/LobbyModelsTest.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/JourneyLevelCollection.h"
#include "game/Theme/Theme.h"

namespace quillon {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class JourneyBarTest : public LobbyModelsTest {
protected:
    /// Every third checkpoint gives a puzzle, and the one after it hints.
    void Begin(int checkpoints, int current) {
        AddCheckpoint({"fox"});
        // Checkpoint 1 is already in, so the loop starts at 2. With five checkpoints, 3 gives the
        // puzzle p3, 4 gives two hints, and 2 and 5 give nothing.
        for (int level = 2; level <= checkpoints; ++level) {
            AddCheckpoint(level % 3 == 0 ? std::vector{"p" + std::to_string(level)} : std::vector<std::string>(),
                          level % 3 == 1 ? 2 : 0);
        }
        profile->puzzles.currentLevel = current;
        InitModels();
        theme::Backdrop(root);
        view = BuildLobbyProgressBar(*root.AddChild("Bar", {.size = {984, LobbyProgressBarView::Height}}));
        presenter = container.Instantiate<LobbyProgressBarPresenter>();
    }

    void Start(bool onlyInitialize) {
        presenter->Initialize(*view, onlyInitialize, [this] { ++callbacks; });
    }

    void Run(bool onlyInitialize) {
        // Taken before Start because the callback can come from inside Initialize. Taken
        // afterwards, the count would already include that call and the wait would not end.
        const int before = callbacks;
        Start(onlyInitialize);
        Await(WaitUntil([this, before] { return callbacks > before; }));
    }

    /// "v" marks a passed checkpoint, and "*" a reward.
    std::string Strip() {
        std::string strip;
        for (const auto& item : view->GetNode().GetAllInChildren<BaseLobbyProgressBarItemView>()) {
            const auto& data = item->Data();
            // An item without data prints as "-", so "-5v-6" is four characters from four items
            // with one "v" for the passed 5.
            strip += data ? std::to_string(data->Level) : "-";
            if (item.As<LobbyProgressBarRewardCheckpointView>()) strip += "*";
            if (data && data->IsPassed) strip += "v";
        }
        return strip;
    }

    void ExpectActive(int level) {
        ASSERT_EQ(view->ActiveView().Level, level);
        const Vec2 position = view->ActiveView().View->UiRect().WorldPosition();
        const Node& viewport = *view->GetNode().Find("Card/Viewport");
        // Across the screen the active checkpoint must sit on the viewport's ActivePosition; the
        // marker below must meet it on both axes.
        EXPECT_NEAR(position.x, viewport.Find("ActivePosition")->WorldPosition().x, 0.01);
        EXPECT_NEAR(glm::distance(position, viewport.Find("Strip/Marker")->WorldPosition()), 0, 0.01);
    }

    Handle<LobbyProgressBarView> view;
    std::shared_ptr<LobbyProgressBarPresenter> presenter;
    int callbacks = 0;
};

TEST_F(JourneyBarTest, ShowsFifteenCheckpointsFromTheOneBeforeTheCurrent) {
    Begin(30, 6);
    Run(true);
    // Fifteen checkpoints, 5 to 19. The current one, 6, gives a puzzle and yet has no star, as its
    // reward is already used up.
    EXPECT_EQ(Strip(), "-5v-6-7*-8-9*-10*-11-12*-13*-14-15*-16*-17-18*-19*");
    ExpectActive(6);
    EXPECT_THAT(audio->sounds, IsEmpty());
    Screenshot("journey-bar");
}

TEST_F(JourneyBarTest, BeyondTheJourneysEndItCallsBackAtOnce) {
    Begin(4, 6);
    Start(true);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Strip(), "");
}

TEST_F(JourneyBarTest, EachMoveReplacesTheEarlierItemsAndUsesUpItsReward) {
    Begin(5, 2);
    Win("fox", 3);
    Run(true);
    Run(false);
    // The callback comes before the reward is swapped, so 3 is active and still has its star.
    EXPECT_EQ(Strip(), "1v-2v-3*-4*-5");
    EXPECT_TRUE(view->ActiveView().View.As<LobbyProgressBarRewardCheckpointView>());

    // The next begins while the first is still to swap its reward.
    Journey().SetNextLevel();
    Run(false);
    StepFor(1s);
    EXPECT_EQ(Strip(), "-2v-3v-4-5");
    ExpectActive(4);
    // One call from the silent first Run and one from each of the two moves, which also account
    // for the two fill sounds.
    EXPECT_EQ(callbacks, 3);
    EXPECT_THAT(audio->sounds, ElementsAre("Audio/qn-progress-bar-fill", "Audio/qn-progress-bar-fill"));
}

TEST_F(JourneyBarTest, ADownloadThatHangsOrFailsDoesNotHoldTheBarUp) {
    pictures->broken = {"p3_pixel"};
    pictures->held = {"p6_pixel"};
    Begin(6, 2);
    Run(true);
    const auto shown = [this] {
        std::vector<bool> thumbnails;
        for (const auto& reward : view->GetNode().GetAllInChildren<LobbyProgressBarRewardCheckpointView>()) {
            if (reward->Data()->PuzzleData)
                thumbnails.push_back(reward->GetNode().Find("Puzzle/Thumbnail")->IsActive());
        }
        return thumbnails;
    };
    // Checkpoint 4 gives hints and has no PuzzleData, so the list holds p3 and then p6.
    EXPECT_THAT(shown(), ElementsAre(false, false));
    Screenshot("journey-bar-offline");
    pictures->held.clear();
    Step(5);
    EXPECT_THAT(shown(), ElementsAre(false, true));

    pictures->broken.clear();
    // The failed p3 gets its picture when the bar is initialised anew.
    Run(true);
    EXPECT_THAT(shown(), ElementsAre(true, true));
}

TEST_F(JourneyBarTest, DisposingAtAnyMomentCallsBackOnceAndEmptiesTheBar) {
    Begin(4, 2);
    Win("fox", 2);
    // The counts stop the move at different moments, 0 being before its first frame. One presenter
    // serves the whole loop, so it must be able to start again after Dispose.
    for (const int frames : {0, 2, 20, 50, 80, 110, 124, 140}) {
        callbacks = 0;
        Start(false);
        Step(frames);
        Await(presenter->Dispose());
        // Gives leftover work the time to betray itself by a second callback or a new item in the
        // strip.
        StepFor(3s);
        EXPECT_EQ(callbacks, 1) << frames;
        EXPECT_EQ(view->GetNode().Find("Card/Viewport/Strip")->ChildCount(), 0) << frames;
    }
}

}  // namespace

}  // namespace quillon
