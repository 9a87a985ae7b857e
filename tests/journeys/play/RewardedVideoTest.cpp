/*
 * Presses the hint button with an empty balance and follows the rewarded video that comes up,
 * through being watched, closed early or failing. Results are read from three places: the hint
 * balance, the analytics events and whether the video's card is on screen. The local mediation
 * supplies the video and can be told to fail its shows and loads, so each test controls the
 * outcome.
 */
#include "game/AdvertisementModule/src/Infrastructure/IAdRewardedController.h"
#include "game/ProjectItems/src/Infrastructure/InventoryItems.h"
#include "game/UserProfile/src/Infrastructure/Inventory/IBoosterManager.h"
#include "services/ads/LocalAdMediation.h"
#include "tests/journeys/LevelJourney.h"

namespace quillon {
namespace {

using enum PolyominoGamePosition;
using Format = LocalAdMediation::Format;

/// A player with no hints left, in a level, where the hint button offers a video.
class RewardedVideoTest : public LevelJourney {
protected:
    static constexpr auto Video = "AdRewarded/Card";

    void StartWithNoHints() {
        Start();
        // Spends the whole balance before the level opens, so that the next press on the hint
        // button has nothing to draw on.
        Await(Get<IBoosterManager>()->UseBoosterAsync(InventoryItems::BoosterHintID, HintBalance()));
        OpenLevel(puzzle);
        ASSERT_EQ(HintBalance(), 0);
    }

    LocalAdMediation& Mediation() { return *Get<LocalAdMediation>(); }
    // Counts hints used on the board. The spending in the setup is not among them: a test that
    // earns nothing still expects 0.
    int Hinted() { return static_cast<int>(Events("product", {"booster used"}).size()); }

    /// Pressing a piece that lies under a video takes nothing, as the video holds the pointer.
    void ExpectBoardOutOfReach() {
        BoardPlayer player = Player();
        player.Take(*player.Pieces(Table).front());
        EXPECT_FALSE(player.Held());
        player.Release();
    }
};

TEST_F(RewardedVideoTest, AWatchedVideoGrantsItsHintsOnceAndSpendsOne) {
    StartWithNoHints();
    const int reward = Get<GameSettings>()->hintRewardByADS;
    PressHint();
    ASSERT_TRUE(Find(Video));
    Screenshot("ad-rewarded");
    ExpectBoardOutOfReach();

    StepFor(LocalAdMediation::VideoLength);
    EXPECT_FALSE(Find(Video));
    // The press that brought up the video is served from the reward at once: a reward of 3 would
    // leave 2.
    EXPECT_EQ(HintBalance(), reward - 1);
    EXPECT_EQ(Hinted(), 1);
    // Leaves time for a second grant to show up, which would raise the balance checked next.
    StepFor(10s);
    EXPECT_EQ(HintBalance(), reward - 1);
    EXPECT_THAT(Events("product", {"rewarded ad"}),
                testing::ElementsAre("rewarded ad started", "total rewarded ads", "rewarded ad ended"));
    // The impression's revenue reaches attribution and event analytics.
    EXPECT_THAT(Events("attribution", {LocalAdMediation::NetworkName}, true),
                testing::ElementsAre(testing::HasSubstr(
                    R"("revenue":0.0,"currency":"USD","additionalParameters":{"AdFormat":"REWARDED"})")));
    EXPECT_THAT(Events("events", {"ad_impression"}, true),
                testing::ElementsAre(testing::HasSubstr(R"("ad_platform":"AppLovin","ad_source":"Quillon")")));
    Player().SolveColor();
}

TEST_F(RewardedVideoTest, AVideoClosedEarlyOrByTheBackKeyGivesNothing) {
    StartWithNoHints();
    for (const bool byBackKey : {false, true}) {
        PressHint();
        ASSERT_TRUE(Find(Video));
        if (byBackKey) {
            driver->HoldBackKey();
            Step();
        } else {
            Tap("AdRewarded/Card/Close");
        }
        // Waits out the full length even though the video was closed, so that a reward arriving at
        // its normal end would be noticed.
        StepFor(LocalAdMediation::VideoLength);
        EXPECT_FALSE(Find(Video));
        EXPECT_EQ(HintBalance(), 0);
    }
    EXPECT_EQ(Hinted(), 0);
    // The back key must be used up by the video and not also open the settings of the level
    // beneath.
    EXPECT_THAT(driver->Windows(), testing::Not(testing::Contains(NavigationRoutes::SettingPopup.Path)));
    Player().SolveColor();
}

TEST_F(RewardedVideoTest, AVideoThatFailsToShowOrToLoadGivesNothingUntilOneIsWatched) {
    StartWithNoHints();
    // Both failures are needed: the first spoils the video already loaded, the second keeps a
    // replacement from becoming ready.
    Mediation().FailShows(Format::Rewarded, true);
    Mediation().FailLoads(Format::Rewarded, true);
    PressHint();
    EXPECT_FALSE(Find(Video));
    EXPECT_FALSE(Get<IAdRewardedController>()->IsRewardedReady());
    PressHint();
    EXPECT_FALSE(Find(Video));
    EXPECT_EQ(HintBalance(), 0);
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
    // A piece can still be placed, so the failed video has not left the board blocked.
    Player().PlaceOne();
    Player().Settle();

    Mediation().FailShows(Format::Rewarded, false);
    Mediation().FailLoads(Format::Rewarded, false);
    // Ending the failures loads nothing by itself here; a new load is requested and given two
    // frames to become ready.
    Get<IAdRewardedController>()->LoadDefaultRewardedAd(false);
    Step(2);
    ASSERT_TRUE(Get<IAdRewardedController>()->IsRewardedReady());
    // Once the tooltip about the hints that ran out has gone.
    StepFor(5s);
    PressHint();
    ASSERT_TRUE(Find(Video));
    StepFor(LocalAdMediation::VideoLength);
    EXPECT_EQ(HintBalance(), Get<GameSettings>()->hintRewardByADS - 1);
    Player().SolveColor();
}

}  // namespace
}  // namespace quillon
