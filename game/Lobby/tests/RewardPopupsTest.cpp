/*
 * Tests the popups that hand out hints, new puzzles, finished pictures and level pieces, and the
 * popup steps that lead to them. Open navigates to a popup and returns a task that ends with the
 * popup's response when it closes; meanwhile a test steps through time and finds the popup's parts
 * by type or by node name. A fake inventory records the grants and can refuse them, and the fake
 * profile can refuse to save. Together they show that a gift is given whole and once, or kept for
 * later.
 */
#include "engine/render/ArtLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/GameCommon/src/Infrastructure/Boosters/IBoosterHandlerService.h"
#include "game/Lobby/src/Feature/Flow/LobbyPopUpQueue.h"
#include "game/Lobby/src/Feature/NewPuzzles/LobbyReceiveNewPuzzlePopupView.h"
#include "game/Lobby/src/Feature/NewPuzzles/ReceiveNewPuzzleParameters.h"
#include "game/Lobby/src/Feature/PopupSteps/DailyPuzzlesReceiveAnimationCaller.h"
#include "game/Lobby/src/Feature/PopupSteps/EarningHintAnimationCaller.h"
#include "game/Lobby/src/Feature/Rewards/AnimationPopupData.h"
#include "game/Lobby/src/Feature/Rewards/LevelCompletePopupData.h"
#include "game/Lobby/src/Feature/Rewards/LobbyProgressRewardGiverData.h"
#include "game/Lobby/src/Feature/Rewards/LobbyRewardPopupView.h"
#include "game/Lobby/src/Infrastructure/Tutorial/GlobalLobbyTutorialModel.h"
#include "game/Lobby/tests/LobbyModelsTest.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Hints, granted on the next frame as a real inventory may, or refused.
struct FakeBoosters : IBoosterHandlerService, TaskOwner {
    Task<bool> GiveHintsAsync(int amount, std::string, std::string) override { return Grant(amount); }
    Task<bool> GiveBoosterAsync(std::string, int amount, std::string) override { return Grant(amount); }
    Task<BoosterInfo> GetBoosterAsync(std::string) override { return Balance(); }

    Task<bool> Grant(int amount) {
        // The wait makes a grant take a frame, so a popup cannot count on its hints within the
        // call that asks for them. The refusal is read after the wait, and leaves the balance and
        // the list as they were.
        co_await NextFrame();
        if (refuse) co_return false;
        grants.push_back(amount);
        balance += amount;
        co_return true;
    }
    Task<BoosterInfo> Balance() {
        // The balance is read after the frame, so a grant that lands in between is included.
        co_await NextFrame();
        co_return BoosterInfo{.Count = balance};
    }

    int balance = 5;
    bool refuse = false;
    // One entry for each successful grant, which tells a single gift of 3 from a 2 followed by a
    // 1.
    std::vector<int> grants;
};

class RewardPopupsTest : public LobbyModelsTest {
protected:
    // Members are initialised before a constructor's body runs, so boosters already exists when it
    // is bound.
    RewardPopupsTest() { container.Bind<IBoosterHandlerService>().ToInstance(boosters).AsOverride(); }

    Task<RouteValue> Open(Route route, RouteValue parameters, std::string key = NavigationParams::Parameters) {
        return Navigator().NavigateAndWaitForClose(
            route, {.parameters = {{std::move(key), std::move(parameters)}}, .popupLayer = PopupLayer::Top});
    }

    // Null while no such popup is in the scene, so a test asserts the handle before it uses it.
    template <class T>
    Handle<T> View() {
        const auto views = root.GetAllInChildren<T>();
        return views.empty() ? nullptr : views.front();
    }

    /// The first node of that name in the scene.
    Handle<Node> Named(std::string_view name) {
        // The search goes through components, so a node that has none is not found. If several
        // nodes share the name, the first one met is returned.
        for (const auto& item : root.GetAllInChildren<Component>()) {
            if (item->GetNode().Name() == name) return item->GetNode();
        }
        return nullptr;
    }

    std::shared_ptr<FakeBoosters> boosters = std::make_shared<FakeBoosters>();
};

TEST_F(RewardPopupsTest, AGiftIsGivenOnceWholeAndSavedAsReceivedInTheFrameOfItsGrant) {
    const auto closed =
        Open(NavigationRoutes::LobbyRewardPopup,
             LobbyProgressRewardGiverData{.Items = {{.Amount = 2, .AnimationStartPosition = {540, 1800}},
                                                    {.Amount = 1, .AnimationStartPosition = {0, 0}}},
                                          .Checkpoint = 6});
    // Stops in the very frame of the grant, so the next check sees whether the checkpoint was
    // saved by then and not some frames later. Ten frames are the limit; without a grant the
    // comparison with 3 fails.
    for (int frame = 0; frame < 10 && boosters->grants.empty(); ++frame) Step();
    EXPECT_EQ(profile->puzzles.receivedRewardsInfo.passedChapterId, 6);
    EXPECT_THAT(boosters->grants, ElementsAre(3));

    const auto view = View<LobbyRewardPopupView>();
    ASSERT_TRUE(view);
    // The inventory already holds 8, but the counter still shows the 5 from before the gift. It
    // changes later, when the hints have arrived on screen.
    EXPECT_EQ(view->GetNode().Find("HintCounter")->GetAllInChildren<quillon::Text>().front()->GetText(), "5");
    // The gift starts from the first item's position, not from the second's (0, 0).
    EXPECT_EQ(view->GetNode().Find("Gift/Gift")->WorldPosition(), Vec2(540, 1800));
    StepFor(1s);
    // Both items, 2 and 1, are shown as one reward.
    EXPECT_EQ(view->GetNode().Find("Reward/Reward")->GetAllInChildren<quillon::Text>().front()->GetText(), "+3");
    StepFor(1.3s);
    EXPECT_EQ(view->GetNode().Find("HintCounter")->GetAllInChildren<quillon::Text>().front()->GetText(), "8");

    EXPECT_TRUE(Await(closed).As<bool>());
    EXPECT_THAT(audio->sounds, Contains(std::string("Audio/qn-award-present")));
    // Checked again after closing, because the rest of the animation must not grant a second time.
    EXPECT_THAT(boosters->grants, ElementsAre(3));
}

TEST_F(RewardPopupsTest, AnEmptyGiftClosesAtOnceAndOneThatCannotBeGivenSaysItIsKept) {
    struct Case {
        bool refuse;
        bool written;
        std::vector<LobbyProgressRewardGiverItem> items;
        bool response;
    };
    // The four cases are a refusing inventory, a profile that cannot be saved, no items, and an
    // item of amount 0. The last two have nothing to give and count as a success; the first two
    // answer false.
    for (const auto& [refuse, written, items, response] :
         {Case{true, true, {{.Amount = 2}}, false}, Case{false, false, {{.Amount = 2}}, false},
          Case{false, true, {}, true}, Case{false, true, {{.Amount = 0}}, true}}) {
        SCOPED_TRACE(testing::Message() << "refused: " << refuse << ", written: " << written
                                        << ", items: " << items.size());
        // The fakes outlive a round, so their state is set anew for each case. The checkpoint goes
        // back to 2, and a wrongly saved 6 would show.
        boosters->refuse = refuse;
        profile->written = written;
        profile->puzzles.receivedRewardsInfo.passedChapterId = 2;
        const auto closed =
            Open(NavigationRoutes::LobbyRewardPopup, LobbyProgressRewardGiverData{.Items = items, .Checkpoint = 6});
        StepFor(0.2s);
        // By 0.2 s an empty gift has closed, while a kept one must still be open. At 1.7 s its
        // note is fully visible, and by 4.7 s it has closed by itself.
        if (!response) {
            ASSERT_FALSE(closed.IsDone()) << "a kept gift goes before it could be read";
            StepFor(1.5s);
            const auto view = View<LobbyRewardPopupView>();
            ASSERT_TRUE(view);
            EXPECT_EQ(view->GetNode().Find("Kept/Kept")->GetAllInChildren<quillon::Text>().front()->GetText(), "+2");
            EXPECT_EQ(view->GetNode().Find("KeptNote")->Get<CanvasGroup>()->Alpha(), 1);
            EXPECT_EQ(view->GetNode().Find("HintCounter")->GetAllInChildren<quillon::Text>().front()->GetText(), "0")
                << "the counter moved for hints that were not given";
            StepFor(3s);
        }
        ASSERT_TRUE(closed.IsDone());
        EXPECT_EQ(closed.Result().As<bool>(), response);
        EXPECT_EQ(profile->puzzles.receivedRewardsInfo.passedChapterId, 2);
        // This holds for the unsaved case too, where the inventory would have agreed: hints are
        // not granted unless the save succeeds.
        EXPECT_THAT(boosters->grants, IsEmpty());
    }
}

/// The journey's pass as the lobby plays it, with the gift's step alone.
class OwedGiftTest : public RewardPopupsTest {
protected:
    // Checkpoint 2 carries the three hints, and the one level won on fox is just enough to move
    // the journey from 1 to 2. The third checkpoint gives nothing.
    void SetUp() override {
        RewardPopupsTest::SetUp();
        AddCheckpoint({"fox"});
        AddCheckpoint({}, 3);
        AddCheckpoint();
        InitModels();
        Win("fox", 1);
        queue = container.Instantiate<LobbyPopUpQueue>();
    }

    void PlayPass() {
        // The steps are built afresh for each pass, so what carries over from one PlayPass to the
        // next is in the profile, the models and the queue.
        Await(queue->StartPopUpQueueAsync(
            [this](bool) {
                return LobbyPopUpQueue::Steps{std::make_shared<EarningHintAnimationCaller>(
                    container.Resolve<GlobalLobbyTutorialModel>(), profile, container.Resolve<LobbyJourneyModel>(),
                    container.Resolve<INavigation>(), nullptr, container.Resolve<LobbyProgressModel>())};
            },
            lobby.Token()));
    }

    std::vector<int> Owed() const { return *profile->puzzles.receivedRewardsInfo.owedGifts; }

    std::shared_ptr<LobbyPopUpQueue> queue;
    CancellationSource lobby;
};

TEST_F(OwedGiftTest, AGiftThatTheDiskRefusesIsOwedWhileTheJourneyMovesOnAndIsGivenOnceWhenItTakesIt) {
    profile->written = false;
    PlayPass();
    EXPECT_EQ(Journey().GetProgressLevel(), 2) << "the journey waits for a gift that the disk refuses";
    // Gifts are owed by checkpoint number: this 2 is the checkpoint, not an amount of hints.
    EXPECT_THAT(Owed(), ElementsAre(2));
    EXPECT_THAT(boosters->grants, IsEmpty());

    // Still refused: the owed gift is not shown again, and stays owed.
    PlayPass();
    EXPECT_THAT(Owed(), ElementsAre(2));
    EXPECT_THAT(boosters->grants, IsEmpty());

    profile->written = true;
    PlayPass();
    // The owed checkpoint 2 is now paid with its three hints and leaves the list. The journey
    // stays at 2, since paying a debt is not progress.
    EXPECT_THAT(boosters->grants, ElementsAre(3));
    EXPECT_THAT(Owed(), IsEmpty());
    EXPECT_EQ(Journey().GetProgressLevel(), 2);
    // One more pass proves that the paid gift does not come back.
    PlayPass();
    EXPECT_THAT(boosters->grants, ElementsAre(3));
}

TEST_F(RewardPopupsTest, TheLevelsPieceLandsWhereItIsToldAndGoesWhenThePopupClosesEarly) {
    const LevelCompletePopupData piece{.LevelPosition = {300, 700}, .Size = {180, 120}};
    const auto landed = Open(NavigationRoutes::LobbyLevelCompletePopup, piece);
    StepFor(1s);
    // Looked up again by name at the end of the test, where the node must be gone.
    const auto flying = Named("FlyingPiece");
    ASSERT_TRUE(flying);
    const Vec2 halfway = flying->WorldPosition();
    // After 1 s the piece is still on its way, more than 10 units off. By 1.4 s it is within 1
    // unit of the target and has the size it was given.
    EXPECT_GT(glm::distance(halfway, Vec2(300, 700)), 10);
    StepFor(0.4s);
    EXPECT_LT(glm::distance(flying->WorldPosition(), Vec2(300, 700)), 1);
    EXPECT_EQ(flying->Size(), Vec2(180, 120));
    Await(landed);
    EXPECT_THAT(audio->sounds, Contains(std::string("Audio/qn-flight-piece-of-picture-to-big-one")));

    const auto again = Open(NavigationRoutes::LobbyLevelCompletePopup, piece);
    StepFor(0.3s);
    // Closed from outside at 0.3 s, in mid-flight. Two frames later the waiting task must have
    // ended and the piece must have left the scene with its popup.
    Navigator().TryToClose(NavigationRoutes::LobbyLevelCompletePopup);
    Step(2);
    EXPECT_TRUE(again.IsDone());
    EXPECT_FALSE(Named("FlyingPiece"));
}

TEST_F(RewardPopupsTest, ANewPuzzleCanBeCollectedOnceItHasLanded) {
    AddCheckpoint({"fox"});
    InitModels();
    const auto closed = Open(
        NavigationRoutes::ReceiveNewPuzzlePopUp,
        ReceiveNewPuzzleParameters{.PuzzleData = Levels().GetPuzzleData("fox"), .RewardPosition = Vec2(100, 1800)});
    ASSERT_TRUE(Levels().GetPuzzleData("fox"));
    StepFor(0.1s);
    ASSERT_TRUE(Named("Collect"));
    const auto collect = Named("Collect")->Get<Button>();
    ASSERT_TRUE(collect);
    // The button is dead while the puzzle flies in. It comes alive once the puzzle has landed,
    // here by 1.1 s.
    EXPECT_FALSE(collect->IsInteractable());
    ASSERT_TRUE(Named("Thumbnail"));
    // At 0.1 s the thumbnail has hardly left the reward's position, which shows that the flight
    // starts from there.
    EXPECT_LT(glm::distance(Named("Thumbnail")->WorldPosition(), Vec2(100, 1800)), 1);
    StepFor(1s);
    EXPECT_TRUE(collect->IsInteractable());
    EXPECT_THAT(Recorded("product"), Contains(testing::HasSubstr("puzzle receive popup shown")));

    Tap(collect->GetNode());
    // The tap turns the button off at once, so a second tap cannot collect the puzzle again while
    // the popup closes.
    EXPECT_FALSE(collect->IsInteractable());
    Await(closed);
    EXPECT_THAT(Recorded("product"), Contains(testing::HasSubstr("puzzle receive popup collect")));
    EXPECT_THAT(audio->sounds, Contains(std::string("Audio/qn-picture-complete")));
}

TEST_F(RewardPopupsTest, ANewPuzzlePopupWithoutAPuzzleClosesAtOnceAndQuietly) {
    // The parameters hold no puzzle. The popup must then go without a sound and without a "shown"
    // or "collect" event, or the analytics would count a puzzle that nobody received.
    const auto closed = Open(NavigationRoutes::ReceiveNewPuzzlePopUp, ReceiveNewPuzzleParameters{});
    StepFor(0.1s);
    EXPECT_TRUE(closed.IsDone());
    EXPECT_THAT(audio->sounds, IsEmpty());
    EXPECT_THAT(Recorded("product"), Not(Contains(testing::HasSubstr("puzzle receive"))));
}

TEST_F(RewardPopupsTest, TheDailyRewardsNewPuzzlesComeCommonFirstAndJoinTheCatalogue) {
    AddCheckpoint({"fox"});
    // These two are in the collection but in no checkpoint, unlike fox, which the journey already
    // gives.
    AddPuzzle("owl");
    AddPuzzle("kite");
    InitModels();
    const auto step = std::make_shared<DailyPuzzlesReceiveAnimationCaller>(
        container.Resolve<LobbyLevelsModel>(), container.Resolve<INavigation>(),
        DailyPuzzlesReceiveAnimationCaller::CollectedPuzzles{{DayType::Default, {"fox", "owl"}},
                                                             {DayType::Special, {"kite"}}});
    const auto shown = step->TryShowPupUpAnimationAsync({});
    std::vector<std::string> popups;
    // The limit of 600 frames turns a popup that never closes into a failed assertion instead of
    // an endless test.
    for (int frame = 0; frame < 600 && !shown.IsDone(); ++frame) {
        const auto view = View<LobbyReceiveNewPuzzlePopupView>();
        const auto collect = Named("Collect");
        // Between two popups the view or the button may be missing, so both are checked before
        // use. Since a tap turns the button off, a popup is counted once though the loop looks at
        // it in many frames.
        if (view && collect && collect->Get<Button>()->IsInteractable()) {
            popups.push_back(Named("Thumbnail")->GetAllInChildren<Image>().back()->GetSprite() ? "with picture"
                                                                                               : "without");
            Tap(*collect);
        }
        Step();
    }
    ASSERT_TRUE(shown.IsDone());
    // Three puzzles were collected but two popups appear, because fox is already known. Both have
    // their picture by the time they can be collected.
    EXPECT_THAT(popups, ElementsAre("with picture", "with picture"));
    EXPECT_THAT(Ids(Levels().PuzzlesNotStartedNew()), testing::IsSupersetOf({"owl", "kite"}));
    // The day type decides this: kite came from the Special list and owl from the Default one.
    EXPECT_TRUE(Levels().GetPuzzleData("kite")->IsLimited);
    EXPECT_FALSE(Levels().GetPuzzleData("owl")->IsLimited);
    std::vector<std::string> announced;
    for (const std::string& line : Recorded("product")) {
        if (line.find("puzzle receive popup shown") == std::string::npos) continue;
        // A line without owl is taken for kite. An extra popup for fox would still be noticed, as
        // the list would then have three entries.
        announced.push_back(line.find("\"owl\"") != std::string::npos ? "owl" : "kite");
    }
    EXPECT_THAT(announced, ElementsAre("owl", "kite"));
}

TEST_F(RewardPopupsTest, AFinishedPictureWaitsForATapFliesToItsTargetAndIsLetGo) {
    AddCheckpoint({"fox", "owl"});
    InitModels();
    // A weak pointer watches the texture without keeping it alive, so it can tell at the end
    // whether the last owner has let go.
    std::weak_ptr<Texture> picture;
    {
        // The local sprite shares the texture, and the block ends its life. After that the
        // puzzle's FinalSprite keeps the picture, and the test does not.
        const Sprite finished = Sprite::Of(Bitmap({8, 8}, {200, 120, 40, 255}));
        picture = finished.texture;
        Levels().GetPuzzleData("fox")->FinalSprite = finished;
    }
    int told = 0;
    const auto arrived = std::make_shared<EventCaller>([&] { ++told; });
    const auto open = [&](const std::string& puzzle) {
        return Navigator().NavigateAndWaitForClose(
            NavigationRoutes::CompletePuzzlePopup,
            {.parameters = {{NavigationParams::PuzzleId, puzzle},
                            {NavigationParams::AnimationPopupData, AnimationPopupData(Vec2(800, 200), arrived)}},
             .popupLayer = PopupLayer::Top});
    };

    // No FinalSprite was set for owl, so its popup has nothing to show and closes at once, in
    // silence.
    const auto withoutPicture = open("owl");
    StepFor(0.1s);
    EXPECT_TRUE(withoutPicture.IsDone());
    EXPECT_THAT(audio->sounds, IsEmpty());

    const auto closed = open("fox");
    StepFor(0.2s);
    const auto button = Named("Collect")->Get<Button>();
    EXPECT_FALSE(button->IsInteractable());
    StepFor(1s);
    // The popup is still open after 1.2 s and now accepts the tap that it waits for.
    ASSERT_TRUE(button->IsInteractable());
    // The counter stands at the target given in the parameters, where the picture will land.
    EXPECT_EQ(Named("Counter")->WorldPosition(), Vec2(800, 200));
    Tap(button->GetNode());
    StepFor(0.7s);
    EXPECT_LT(glm::distance(Named("Picture")->WorldPosition(), Vec2(800, 200)), 1);
    Await(closed);
    // The arrival is announced once, even though two popups were given the same callback: the one
    // without a picture did not call it.
    EXPECT_EQ(told, 1);
    // The whole list is compared in order, so a missing, repeated or misplaced sound fails the
    // test.
    EXPECT_THAT(audio->sounds, ElementsAre("Audio/qn_final_pic_ending", "Audio/qn-popup",
                                           "Audio/qn-puzzle-notification", "Audio/qn-tap"));
    // The gallery loads it again when it shows it; meanwhile a run of many puzzles must not keep them all.
    StepFor(0.1s);
    EXPECT_FALSE(Levels().GetPuzzleData("fox")->FinalSprite);
    EXPECT_TRUE(picture.expired());
}

}  // namespace
}  // namespace quillon
