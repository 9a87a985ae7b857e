
/*
 * Plays levels through the real inventory and a fake ad source, and checks what a tap on the hint
 * button costs, shows and records. The fixture reads results from the screen: the badge on the
 * button, and the outlines on the board's cells. Balance, settings and ads decide what a tap does,
 * so a test arranges them first, taps, and then steps frames until animations or a video have run.
 * A fake video stays open until its outcome is set, which gives the test control over the time
 * between tap and reward.
 */
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/GameCommon/src/Infrastructure/Boosters/IBoosterSynchronizationManager.h"
#include "game/GameCommon/src/Infrastructure/Connection/IInternetConnectionChecker.h"
#include "game/Gameplay/src/Infrastructure/Board/IOutline.h"
#include "game/Gameplay/tests/Controls/ControlsTest.h"

namespace quillon {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class HintButtonTest : public ControlsTest {
protected:
    /// What the badge tells the player.
    std::string Badge() const {
        // The two icon badges come first because the text is what the player reads only when both
        // are hidden.
        if (Part("HintButton/Hint/Face/AdBadge").IsActive()) return "video";
        if (Part("HintButton/Hint/Face/NotInitializedBadge").IsActive()) return "waiting";
        return Part("HintButton/Hint/Face/TextBadge/Label").Get<Text>()->GetText();
    }

    /// The colour of each cell whose hint outline is fully on show.
    std::vector<int> Outlined() const {
        std::vector<int> colors;
        for (const auto& cell : table->PictureCells()) {
            const auto outline = cell->HintOutline();
            // An alpha of exactly 1 leaves out outlines that are still fading, so a test has to
            // step past the fade before it expects any here.
            if (outline->IsVisible() && outline->CurrentColor().a == 1) colors.push_back(cell->ColorIndex());
        }
        return colors;
    }

    void OfferVideos() const {
        adsSettings->rewardedAdsHintGet = 1;
        settings->hintRewardByADS = 3;
        ads->ready = true;
    }

    // The tap has to come first: it starts the show, which then waits for an outcome. The frames
    // that follow let the waiting task take the outcome and clear it. If the tap started no video,
    // the outcome would stay set for the next one.
    void WatchVideo(bool rewarded) {
        TapHint();
        ads->outcome = rewarded;
        StepFor(1s);
    }

    HintButtonView& View() const { return Panel().GetHintButtonView(); }
};

TEST_F(HintButtonTest, APaidHintCostsOneAndOutlinesTheColoursPlaces) {
    GiveHints(3);
    Play(SmallLevel());
    EXPECT_EQ(Badge(), "3");
    // Two taps in one frame on the same colour: the second finds the hint already given, so 3 goes
    // down to 2 and the sound plays once.
    TapHint();
    TapHint();
    StepFor(1.5s);

    EXPECT_EQ(Balance(), 2);
    EXPECT_EQ(Badge(), "2");
    // Round brackets matter here: fourteen elements of value 1, one for each cell of the colour's
    // five places.
    EXPECT_EQ(Outlined(), std::vector(14, 1));
    EXPECT_EQ(hints->GetHighlightedHeaders(1).size(), 5U);
    EXPECT_FALSE(View().IsAnimating());
    EXPECT_THAT(audio->sounds, Contains(AudioParams::Clue).Times(1));
    EXPECT_THAT(Events("booster used"),
                ElementsAre(HasSubstr(R"({"placement":"gameplay","currency boosters/hint":"1"})")));
}

TEST_F(HintButtonTest, SingleHintsCarryAPieceToEachPlaceThatThePlayerHasNotFound) {
    settings->hintOnlyOnePiece = 1;
    GiveHints(9);
    Play(SmallLevel());
    const auto own = hand->PlaceOne();
    // One piece was placed by hand and four hints bring the others, so the balance goes from 9 to
    // 5. The fifth piece completes colour 1, which moves the selection on to 2.
    for (std::size_t placed = 1; placed < 5; ++placed) {
        EXPECT_EQ(hand->Pieces(Grid).size(), placed);
        TapHint();
        StepFor(1.5s);
    }
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(Balance(), 5);
    EXPECT_FALSE(hints->IsHeaderGridCellHinted(own->HeaderPolyCell()->NearestGridCell()));
}

TEST_F(HintButtonTest, ASingleHintShowsThePlaceOfTheOnlyPieceAllowed) {
    settings->hintOnlyOnePiece = 1;
    GiveHints(1);
    Play(SmallLevel());
    // With a single allowed piece, the hint has to choose that piece's place and not just the
    // first free one.
    state->allowedPolyToInsert = InTray(Square);
    TapHint();
    EXPECT_THAT(hints->GetHighlightedHeaders(1), ElementsAre(Cell({3, 0})));
}

TEST_F(HintButtonTest, OutlinesComeBackOpaqueAfterAColourChangeCutTheirFadeShort) {
    GiveHints(2);
    for (const int single : {0, 1}) {
        settings->hintOnlyOnePiece = single;
        Play();
        TapHint();
        // The colour changes in the same frame as the tap, while the outlines have hardly begun to
        // fade in. On return they must be fully opaque within two frames, or Outlined would skip
        // them.
        Select(2);
        EXPECT_THAT(Outlined(), IsEmpty());
        Select(1);
        Step(2);
        // A row holds two dominoes: a hint for the whole colour outlines 4 cells, a single one
        // only 2.
        EXPECT_EQ(Outlined(), std::vector(single ? 2 : 4, 1));
        EXPECT_EQ(hints->UsedHintCount(), single ? 1 : 2);
        Close();
    }
    EXPECT_EQ(Balance(), 0);
}

TEST_F(HintButtonTest, WithNothingToPayItShowsItsTooltipAndThenAVideoThatHasLoaded) {
    Play();
    // Opening the level may load ads as well, so only the difference made by the tap is compared.
    const int loads = ads->loads;
    TapHint();
    EXPECT_TRUE(Part("HintButton/Tooltip").IsActive());
    EXPECT_EQ(ads->loads, loads + 1);

    OfferVideos();
    // The fake raises no event of its own when `ready` changes, so the test has to announce it.
    // While the tooltip is up, the badge stays at 0 and a tap starts no video.
    ads->OnRewardedAdStateChanged.Raise(true);
    TapHint();
    EXPECT_EQ(Badge(), "0");
    EXPECT_THAT(ads->placements, IsEmpty());

    StepFor(3s);
    EXPECT_FALSE(Part("HintButton/Tooltip").IsActive());
    EXPECT_EQ(Badge(), "video");
    EXPECT_THAT(Outlined(), IsEmpty());
}

TEST_F(HintButtonTest, AVideoPaysOnlyWhenItIsWatchedToItsReward) {
    OfferVideos();
    Play();
    WatchVideo(false);
    EXPECT_EQ(Badge(), "0");
    EXPECT_FALSE(View().IsAnimating());
    EXPECT_THAT(Outlined(), IsEmpty());

    // Show cleared `ready` when the first video began, so a second video has to be made available
    // and announced again.
    ads->ready = true;
    ads->OnRewardedAdStateChanged.Raise(true);
    WatchVideo(true);
    // The reward is 3 and the hint that the player wanted is paid from it at once, which leaves 2.
    EXPECT_EQ(Badge(), "2");
    EXPECT_EQ(Balance(), 2);
    EXPECT_EQ(Outlined().size(), 4U);
    EXPECT_EQ(ads->placements, std::vector<std::string>(2, "boosters/hint gameplay"));
}

TEST_F(HintButtonTest, AVideoOnAHintedColourSpendsNoneOfItsReward) {
    OfferVideos();
    GiveHints(1);
    Play();
    TapHint();
    EXPECT_EQ(Badge(), "video");
    WatchVideo(true);
    // The tap before spent the only hint, so this is the whole reward of 3. The colour was hinted
    // already and nothing is taken from it.
    EXPECT_EQ(Balance(), 3);
    EXPECT_EQ(hints->UsedHintCount(), 1);
}

TEST_F(HintButtonTest, NoVideoPlaysWhileTheyAreSwitchedOff) {
    ads->ready = true;
    Play();
    TapHint();
    EXPECT_THAT(ads->placements, IsEmpty());
    EXPECT_EQ(Balance(), 0);
}

TEST_F(HintButtonTest, FreeHintsNeedNoBalance) {
    Play();
    // A hidden button ignores taps even when hints are free.
    hints->HintButtonVisibility.SetValue(false);
    hints->SetFreeHintsState(true);
    TapHint();
    EXPECT_EQ(hints->UsedHintCount(), 0);

    hints->HintButtonVisibility.SetValue(true);
    TapHint();
    EXPECT_EQ(hints->UsedHintCount(), 1);
    EXPECT_EQ(Badge(), "Free");
    EXPECT_EQ(Balance(), 0);
    EXPECT_THAT(Events("booster used"), IsEmpty());
}

TEST_F(HintButtonTest, ItWaitsForTheBalanceAndALevelMayCloseMeanwhile) {
    auto& synchronized = container.Resolve<IBoosterSynchronizationManager>()->IsSynchronized;
    synchronized.SetValue(false);
    GiveHints(4);
    Play();
    // The first level closes while it still waits for the balance. Had it left a listener behind,
    // the connection event below would load two ads instead of one.
    Close();
    Play();
    TapHint();
    EXPECT_EQ(Badge(), "waiting");

    synchronized.SetValue(true);
    Step(2);
    EXPECT_EQ(Badge(), "4");
    const int loads = ads->loads;
    container.Resolve<IInternetConnectionChecker>()->InternetStateChanged.Raise(true);
    EXPECT_EQ(ads->loads, loads + 1) << "Only the open level listens";
}

TEST_F(HintButtonTest, ItLightsUpForAnIdlePlayerWhoCouldUseAHint) {
    GiveHints(1);
    Play();
    const Seconds idle = View().IdleTimeToHighlightHint();
    // Stops two seconds short of the limit, so the light is seen to be off before it and on once
    // the full idle time has passed.
    StepFor(idle - 2s);
    EXPECT_FALSE(View().IsHintHighlighted());
    StepFor(2s);
    EXPECT_TRUE(View().IsHintHighlighted());
    StepFor(3s);
    EXPECT_FALSE(View().IsHintHighlighted());

    StepFor(idle);
    EXPECT_TRUE(View().IsHintHighlighted());
    TapHint();
    EXPECT_FALSE(View().IsHintHighlighted());
    // The only hint is spent and the colour is hinted, so another full idle time lights nothing.
    StepFor(idle + 1s);
    EXPECT_FALSE(View().IsHintHighlighted());
}

}  // namespace

}  // namespace quillon
