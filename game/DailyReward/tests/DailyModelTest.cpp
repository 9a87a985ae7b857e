/*
 * Runs the daily reward model against a clock that the tests move by hand, and checks what can be
 * collected, what reaches the saved profile and which events fire. A test normally calls `Start`,
 * subscribes to the events it counts, then moves the clock and collects. The clock's zone is two
 * hours ahead of UTC, so a new local day begins at 22:00 UTC. The countdown and the clock are
 * separate: moving the clock alone does not change the time left.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/ui/controls/Button.h"
#include "game/DailyReward/tests/DailyRewardTest.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DailyModelTest : public DailyRewardTest {
protected:
    // `SetNextDay` relies on its caller to check that the day is collectable, so the check is made
    // here. A failed expectation does not stop the test, and the collection still runs.
    IDailyModel::CollectedDay Collect() {
        EXPECT_TRUE(Model().CanBeCollected());
        return Model().SetNextDay();
    }

    /// The next local day at that time.
    void NextDay(std::chrono::minutes at) {
        // Cuts the local time down to its midnight, adds a day and `at`, then takes the zone off
        // to get back to UTC. From 23:59 on 7 March, `NextDay(10h)` gives 10:00 local on 8 March,
        // which is 08:00 UTC. An `at` above 24 hours skips further days.
        const auto today = std::chrono::floor<std::chrono::days>(time->LocalNow());
        time->now = UtcTime((today + std::chrono::days(1) + at).time_since_epoch() - MovableTime::Zone);
    }
};

TEST_F(DailyModelTest, AWeekGivesOneDayForEachLocalDayAndEndsWithTheLimitedPicture) {
    // One minute before local midnight, so the countdown after the first collection is exactly 60
    // seconds.
    time->SetLocal(23h + 59min);
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Model().CanBeCollected());
    EXPECT_EQ(Model().CurrentLeftTime(), 0s);

    const auto first = Collect();
    EXPECT_EQ(first.puzzles, std::vector<std::string>{"p0"});
    EXPECT_TRUE(first.hasNextDay);
    EXPECT_EQ(Model().CurrentLeftTime(), 60s);
    EXPECT_FALSE(Model().CanBeCollected());

    // A few minutes after midnight is a new day; five days away skip nothing.
    time->now += 2min;
    EXPECT_EQ(Collect().puzzles, std::vector<std::string>{"p1"});
    // The clock now reads 00:01, so the next midnight is 23 hours and 59 minutes away.
    EXPECT_EQ(Model().CurrentLeftTime(), 23h + 59min);
    for (int day = 2; day < 6; ++day) {
        // Before day 3 the clock jumps one day plus four, five dates in all, and the next
        // collection still gives "p3": the week advances by collections, not by dates.
        NextDay(day == 3 ? 4 * 24h + 10h : 10h);
        EXPECT_EQ(Collect().puzzles, std::vector<std::string>{fmt::format("p{}", day)});
    }
    NextDay(8h);
    int completed = 0;
    const auto subscription = Model().OnWeekCompleted.Subscribe([&] { ++completed; });
    const auto last = Collect();

    EXPECT_EQ(last.type, DayType::Special);
    EXPECT_FALSE(last.hasNextDay);
    EXPECT_EQ(completed, 1);
    const DailyRewardProgression saved = profile->GetGenericData().dailyRewardProgression;
    EXPECT_EQ(saved, Model().Progression());
    // Finishing the week raises `CurrentWeek` and clears the day and the collection time, while
    // the collected puzzles and the debt are kept.
    EXPECT_EQ(saved.CurrentWeek, 1);
    EXPECT_EQ(saved.CurrentDay, 0);
    EXPECT_EQ(saved.LastCollectedUtcFileTime, 0);
    EXPECT_THAT(*saved.CommonCollectedPuzzles, ElementsAre("p0", "p1", "p2", "p3", "p4", "p5"));
    EXPECT_THAT(*saved.LimitedCollectedPuzzles, ElementsAre("limited"));
    // The hints add up to 21 and the XP to 6 × 5 = 30; the special day adds neither.
    EXPECT_EQ(saved.Debt, (DailyCollectedData{1 + 2 + 3 + 4 + 5 + 6, 30}));
    EXPECT_FALSE(Model().IsFeatureRequirementPassed());
}

TEST_F(DailyModelTest, AClockSetBackOpensNoDayEarly) {
    time->SetLocal(12h);
    ASSERT_TRUE(Start());
    Collect();
    // The collection was at 12:00 on 7 March, so this goes back to 00:00 on 6 March. An earlier
    // date must not pass for a new day.
    time->now -= 36h;
    EXPECT_FALSE(Model().CanBeCollected());
    // Back to 23:59 on the day of the collection, still the same local date; one more minute opens
    // the next day.
    time->now += 36h + 11h + 59min;
    EXPECT_FALSE(Model().CanBeCollected());
    time->now += 1min;
    EXPECT_TRUE(Model().CanBeCollected());
}

// A `CurrentWeek` of 1 marks the only scheduled week as done. The start is refused before a week
// is built, so there are no days and the order stays -1.
TEST_F(DailyModelTest, AFinishedWeekIsNotBuiltAgainAtTheNextStart) {
    GenericData data = profile->GetGenericData();
    data.dailyRewardProgression.CurrentWeek = 1;
    profile->SetGenericData(data);
    EXPECT_FALSE(Start());
    EXPECT_THAT(Model().Days(), IsEmpty());
    EXPECT_EQ(Model().GetCurrentWeekOrder(), -1);
}

TEST_F(DailyModelTest, TheStartNeedsTheFeatureTheLevelsAndTheLobbyTutorial) {
    GenericData data = profile->GetGenericData();
    data.lastLobbyTutorialPassedStep = 9;
    profile->SetGenericData(data);
    // Step 9 is one short of what the start needs. The refused start does not use up the model:
    // once step 10 is saved, the same model starts without a second `Initialize`.
    EXPECT_FALSE(Start());
    data.lastLobbyTutorialPassedStep = 10;
    profile->SetGenericData(data);
    EXPECT_TRUE(Model().TryStartDailyFeature());
    // A start succeeds once in a run, so the repeated call answers false although every condition
    // still holds.
    EXPECT_FALSE(Model().TryStartDailyFeature());
    EXPECT_EQ(Model().GetCurrentWeekOrder(), 4);
}

TEST_F(DailyModelTest, TooFewLevelsKeepTheCalendarShutUntilThePlayerWinsMore) {
    PassLevels(1);
    // The fixture unlocks the calendar at level 2, so one passed level is too few. The refusal
    // must also leave the collection time at zero.
    EXPECT_FALSE(Start());
    EXPECT_EQ(profile->GetGenericData().dailyRewardProgression.LastCollectedUtcFileTime, 0);
    PassLevels(3);
    EXPECT_TRUE(Model().TryStartDailyFeature());
}

TEST_F(DailyModelTest, ASwitchedOffFeatureLeavesTheButtonUnwired) {
    // Set before `Start`, because `Initialize` is what connects the icon's button, and it is
    // expected not to when the feature is off.
    container.Resolve<GameSettings>()->dailyRewardsIsActive = 0;
    EXPECT_FALSE(Start());
    int clicks = 0;
    const auto subscription = Model().OnDailyClicked.Subscribe([&] { ++clicks; });
    icon->OnClick.Raise();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Model().IsFeatureEnabled());
    EXPECT_EQ(Model().GetCurrentWeekOrder(), -1);
}

TEST_F(DailyModelTest, TheUnlockedEventIsSentOnceForEachProfile) {
    ASSERT_TRUE(Start());
    Model().TrySendAnalyticIfFeatureRequirementPassed();
    EXPECT_TRUE(profile->GetGenericData().dailyRewardAnalytics.isFeatureAvailable);
    // The whole recording is searched, so the start and the explicit call together may send the
    // event only once.
    EXPECT_EQ(
        std::ranges::count(Recorded("product"), R"("call":"event","name":"daily reward feature unlocked","data":{}})"),
        1);
}

TEST_F(DailyModelTest, DebtNeverGoesBelowZero) {
    ASSERT_TRUE(Start());
    Collect();
    // The first day leaves a debt of 1 hint and 5 XP. Each part is limited by itself: 1 - 5 stops
    // at 0, while 5 - 2 leaves 3. The saved copy must agree with the model.
    Model().RemoveDebt({5, 2});
    EXPECT_EQ(Model().Progression().Debt, (DailyCollectedData{0, 3}));
    EXPECT_EQ(profile->GetGenericData().dailyRewardProgression.Debt, (DailyCollectedData{0, 3}));
}

TEST_F(DailyModelTest, RowsOfAnUnknownKindBecomeEmptyOrdinaryDays) {
    // "SPECIAL" shows that the case of the kind does not matter. The row of the unknown kind keeps
    // its place in the week but loses its hints and puzzles, and its list is absent instead of
    // empty.
    SetWeek(R"([{"id": "a", "rewardType": "SPECIAL", "rewardHints": 2, "rewardPuzzlesID": ["x"]},
                {"id": "b", "rewardType": "weekly", "rewardHints": 3, "rewardPuzzlesID": ["y"]}])");
    ASSERT_TRUE(Start());
    EXPECT_THAT(errors.Take(), ElementsAre(testing::HasSubstr("Can't parse reward type! Unknown type = weekly")));
    const auto days = Model().Days();
    ASSERT_EQ(days.size(), 2U);
    EXPECT_EQ(days[0].Type, DayType::Special);
    EXPECT_EQ(days[1].Type, DayType::Default);
    EXPECT_EQ(days[1].HintsAmount, 0);
    EXPECT_FALSE(days[1].Puzzles);
}

TEST_F(DailyModelTest, TheCountdownTicksDownAndEndsAtZero) {
    time->SetLocal(23h + 59min);
    ASSERT_TRUE(Start());
    Collect();
    std::vector<Seconds> ticks;
    int timeouts = 0;
    const auto tick = Model().OnTick.Subscribe([&](Seconds left) { ticks.push_back(left); });
    const auto timeout = Model().OnTimeoutEvent.Subscribe([&] { ++timeouts; });
    // One second more than the 60 that are left. The last tick must be exactly zero, not below it,
    // and the timeout must come once.
    StepFor(61s);
    ASSERT_FALSE(ticks.empty());
    EXPECT_GE(std::ranges::min(ticks), 0s);
    EXPECT_EQ(ticks.back(), 0s);
    EXPECT_EQ(timeouts, 1);
}

/// After a pause the countdown is where the game left it; a sync of the clock sets it right.
TEST_F(DailyModelTest, ASyncRestartsTheCountdownOrEndsItWhenNoTimeIsLeft) {
    time->SetLocal(20h);
    ASSERT_TRUE(Start());
    Collect();
    // Subscribed after the collection, so the restart that the collection itself causes is not
    // counted.
    int restarts = 0;
    int timeouts = 0;
    const auto restarted = Model().OnTimerRestarted.Subscribe([&] { ++restarts; });
    const auto timeout = Model().OnTimeoutEvent.Subscribe([&] { ++timeouts; });

    time->now += 1h;
    // An hour has passed on the clock, but a sync reported as false changes nothing and the
    // countdown keeps its 4 hours. The sync reported as true measures again from 21:00 and gives
    // 3.
    time->OnTimeSyncUpdated.Raise(false);
    EXPECT_EQ(Model().CurrentLeftTime(), 4h);
    time->OnTimeSyncUpdated.Raise(true);
    EXPECT_EQ(Model().CurrentLeftTime(), 3h);
    EXPECT_EQ(restarts, 1);

    // The clock moves to 02:00 on the next day. No time is left to count, so this sync ends the
    // countdown instead of restarting it.
    time->now += 5h;
    time->OnTimeSyncUpdated.Raise(true);
    Step();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(Model().CurrentLeftTime(), 0s);
    EXPECT_TRUE(Model().CanBeCollected());
}

TEST_F(DailyModelTest, ATapOnTheIconSoundsAndIsPassedOn) {
    ASSERT_TRUE(Start());
    int clicks = 0;
    const auto subscription = Model().OnDailyClicked.Subscribe([&] { ++clicks; });
    icon->OnClick.Raise();
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(audio->sounds, ElementsAre("Audio/qn-tap"));
}

}  // namespace
}  // namespace quillon
