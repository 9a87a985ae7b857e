#include "game/DailyReward/src/Infrastructure/IDailyModel.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Navigation/src/Infrastructure/Presenters/NavigationRoutePresenter.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/DailyRewardCollection.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "tests/support/PlayJourney.h"

namespace quillon {
namespace {

using testing::ElementsAre;

/// A popup of another screen's, which closes as soon as it opens.
class ClosesAtOnce final : public NavigationRoutePresenter {
    Task<> AfterInit() override {
        Close();
        return {};
    }
};

/// A player past both tutorials, with enough levels won for the calendar, launching on 7 March 2026 at 09:00, two
/// hours ahead of UTC.
class DailyCalendarTest : public PlayJourney {
protected:
    void SetUp() override {
        options.headless->zoneOffset = std::chrono::hours(2);
        extraBindings = [](Container& container) {
            container.Bind<INavigationRoutePresenter>()
                .To<ClosesAtOnce>()
                .WithId(NavigationRoutes::ReceiveNewPuzzlePopUp.ToString())
                .AsOverride();
        };
        StartPastTutorial();
        const auto puzzle = Get<PuzzleCollection>()->Items.front();
        PuzzleProgress progress{.puzzleId = puzzle->id};
        for (int level = 0; level < 3; ++level)
            progress.partLevelProgress.push_back({puzzle->levellsIDs.at(level), true});
        GenericPuzzlesProgression saved = Profile().GetGenericPuzzlesProgression();
        saved.puzzlesProgresses.push_back(progress);
        Profile().SetGenericPuzzlesProgression(saved);
        Quit();
    }

    IUserProfile& Profile() { return *Get<IUserProfile>(); }
    IDailyModel& Model() { return *Get<IDailyModel>(); }
    DailyRewardProgression Saved() { return Profile().GetGenericData().dailyRewardProgression; }
    std::vector<DailyRewardData> Week() {
        std::vector<DailyRewardData> days;
        for (const auto& row : *Get<DailyRewardCollection>()) days.push_back(*row);
        return days;
    }

    /// As a player who leaves the game and comes back: the countdown stood still meanwhile.
    void Away(Seconds time, const std::string& shots = {}) {
        driver->SetFocus(false);
        Step();
        driver->MoveClock(time);
        driver->SetFocus(true);
        if (shots.empty()) {
            StepFor(1s);
            return;
        }
        ShootThrough(shots, 0.1s, 0.3s, 0.6s);
    }

    /// Screenshots "<shots>-start", "-middle" and "-end", each so long after the one before.
    void ShootThrough(const std::string& shots, Seconds start, Seconds middle, Seconds end) {
        for (const auto& [name, time] : {std::pair{"start", start}, {"middle", middle}, {"end", end}}) {
            StepFor(time);
            Screenshot(shots + "-" + name);
        }
    }

    void TapIcon() { Tap("DailyIcon"); }

    /// Collects in the open calendar, and waits until it has closed.
    void Collect(const std::string& shots = {}) {
        Tap("Footer/Collect");
        if (!shots.empty()) ShootThrough(shots, 0.1s, 0.5s, 0.9s);
        StepUntil("the calendar to close", [this] { return !IsOpen(NavigationRoutes::DailyRewardPopup); });
        StepFor(0.5s);
    }
};

TEST_F(DailyCalendarTest, AWeekGivesOneDayForEachLocalDayAndEndsWithTheLimitedPicture) {
    Launch();
    FinishStartUp();
    StepUntilOpen(NavigationRoutes::DailyRewardPopup);
    const auto week = Week();
    ASSERT_EQ(week.size(), 7U);
    Screenshot("daily-open-start");
    StepFor(0.15s);
    Screenshot("daily-open-middle");
    StepFor(0.5s);
    Screenshot("daily-open-end");
    EXPECT_FALSE(Find("Card/Close")) << "a collectable day is left only by collecting";

    int hints = HintBalance();
    Collect("daily-hint-flight");
    // The levels that open the calendar also pass checkpoints of the journey, whose gifts follow the calendar.
    PlayPopups();
    hints += week[0].rewardHints + OwedFor(3).hints;
    EXPECT_EQ(HintBalance(), hints);
    EXPECT_EQ(Saved().CurrentDay, 1);
    EXPECT_EQ(Saved().Debt, DailyCollectedData{});
    Screenshot("daily-lobby-icon-timer");

    // The same day: the calendar only counts down.
    TapIcon();
    StepUntilOpen(NavigationRoutes::DailyRewardPopup);
    StepFor(0.6s);
    Screenshot("daily-waiting");
    EXPECT_TRUE(Find("Footer/Timer/Time"));
    Tap("Card/Close");
    ShootThrough("daily-close", 1.0 / 60 * 1s, 0.1s, 0.1s);
    StepUntil("the calendar to close", [this] { return !IsOpen(NavigationRoutes::DailyRewardPopup); });
    EXPECT_EQ(Saved().CurrentDay, 1);

    for (int day = 1; day < 7; ++day) {
        Away(24h, day == 1 ? "daily-icon-to-collect" : "");
        EXPECT_TRUE(Model().CanBeCollected());
        TapIcon();
        StepUntilOpen(NavigationRoutes::DailyRewardPopup);
        StepFor(0.6s);
        if (day == 6) Screenshot("daily-last-day");
        Collect(day == 6 ? "daily-limited" : "");
        hints += week[day].rewardHints;
        EXPECT_EQ(HintBalance(), hints) << "day " << day + 1;
    }
    const DailyRewardProgression done = Saved();
    EXPECT_EQ(done.CurrentWeek, 1);
    EXPECT_THAT(*done.LimitedCollectedPuzzles, ElementsAre(week.back().rewardPuzzlesID.at(0)));
    std::vector<std::string> common;
    for (const auto& day : week | std::views::take(6))
        std::ranges::copy(day.rewardPuzzlesID, std::back_inserter(common));
    EXPECT_EQ(*done.CommonCollectedPuzzles, common);
    EXPECT_TRUE(Get<LobbyLevelsModel>()->GetPuzzleData(week.back().rewardPuzzlesID.at(0)));
    EXPECT_FALSE(Find("DailyIcon")) << "a finished week hides its icon";
}

TEST_F(DailyCalendarTest, ASkippedDayLosesNothingAndAClockSetBackOpensNoDayEarly) {
    Launch();
    FinishStartUp();
    StepUntilOpen(NavigationRoutes::DailyRewardPopup);
    StepFor(0.6s);
    Collect();
    // Started again on the same day, the icon counts down from the start.
    Quit();
    Launch();
    FinishStartUp();
    StepUntil("the icon", [this] { return Find("DailyIcon").has_value(); });
    ShootThrough("daily-icon-intro", 0s, 0.2s, 0.5s);
    EXPECT_FALSE(IsOpen(NavigationRoutes::DailyRewardPopup)) << "the calendar has been seen this week";

    Away(-30h);
    EXPECT_FALSE(Model().CanBeCollected());
    TapIcon();
    StepUntilOpen(NavigationRoutes::DailyRewardPopup);
    StepFor(0.6s);
    EXPECT_TRUE(Find("Footer/Timer/Time"));
    EXPECT_FALSE(Find("Footer/Collect"));
    Tap("Card/Close");
    StepUntil("the calendar to close", [this] { return !IsOpen(NavigationRoutes::DailyRewardPopup); });

    Away(30h + 5 * 24h);
    const int hints = HintBalance();
    TapIcon();
    StepUntilOpen(NavigationRoutes::DailyRewardPopup);
    StepFor(0.6s);
    Collect();
    EXPECT_EQ(Saved().CurrentDay, 2);
    EXPECT_EQ(HintBalance(), hints + Week()[1].rewardHints);
}

/// What a game stopped between a collection and its payment leaves: the day's hints owed, and perhaps given too,
/// with the note of their payment lost. The next start pays what is owed, and only that.
TEST_F(DailyCalendarTest, HintsStillOwedArePaidAtTheNextStartAndOnlyOnce) {
    Launch();
    FinishStartUp();
    StepUntilOpen(NavigationRoutes::DailyRewardPopup);
    const int before = HintBalance();
    Quit();

    Launch();
    StepUntil("the profile", [this] { return Profile().Inited(); });
    GenericData data = Profile().GetGenericData();
    data.dailyRewardProgression.Debt = {.CollectedHints = 4, .CollectedXp = 7};
    Profile().SetGenericData(data);
    FinishStartUp();
    StepUntilOpen(NavigationRoutes::DailyRewardPopup);
    EXPECT_EQ(HintBalance(), before + 4);
    EXPECT_EQ(Saved().Debt, DailyCollectedData{});

    // Given, and still noted as owed.
    data = Profile().GetGenericData();
    data.dailyRewardProgression.Debt = {.CollectedHints = 4, .CollectedXp = 7};
    Profile().SetGenericData(data);
    Quit();
    Launch();
    FinishStartUp();
    StepUntilOpen(NavigationRoutes::DailyRewardPopup);
    StepFor(0.6s);
    EXPECT_EQ(HintBalance(), before + 4);
    EXPECT_EQ(Saved().Debt, DailyCollectedData{});

    Collect();
    EXPECT_EQ(HintBalance(), before + 4 + Week()[0].rewardHints);
    const DailyRewardProgression collected = Saved();
    data = Profile().GetGenericData();
    data.dailyRewardProgression.Debt = {.CollectedHints = Week()[0].rewardHints, .CollectedXp = Week()[0].rewardXP};
    Profile().SetGenericData(data);
    Quit();
    Launch();
    FinishStartUp();
    StepFor(2s);
    EXPECT_EQ(HintBalance(), before + 4 + Week()[0].rewardHints);
    EXPECT_EQ(Saved(), collected);
}

/// A kill between any two frames of the calendar, from before the tap on collect to the end of the flights: whatever
/// was written by then, the next launch has every hint of the day either given or still owed, never both and never
/// twice; killed before the collection, the calendar opens again and gives the day once.
TEST_F(DailyCalendarTest, AKillDuringTheCollectionLosesAndDoublesNothing) {
    Launch();
    FinishStartUp();
    StepUntilOpen(NavigationRoutes::DailyRewardPopup);
    StepFor(0.6s);
    const int before = HintBalance();
    const int dayHints = Week()[0].rewardHints;
    ASSERT_GT(dayHints, 0);
    Quit();

    for (const int frames : {-1, 0, 1, 2, 3, 5, 8, 13, 30, 60, 100, 140, 200}) {
        SCOPED_TRACE(frames);
        const TempDir copy;
        std::filesystem::copy(options.dataFolder, copy / "data", std::filesystem::copy_options::recursive);
        Launch();
        FinishStartUp();
        StepUntilOpen(NavigationRoutes::DailyRewardPopup);
        StepFor(0.6s);
        if (frames >= 0) {
            Tap("Footer/Collect");
            Step(frames);
        }
        Kill();

        Launch();
        FinishStartUp();
        StepFor(2s);
        const DailyRewardProgression saved = Saved();
        EXPECT_EQ(HintBalance() + saved.Debt.CollectedHints, before + (saved.CurrentDay == 1 ? dayHints : 0));
        EXPECT_EQ(saved.CurrentDay, frames >= 0 ? 1 : 0);
        if (saved.CurrentDay == 0) {
            ASSERT_TRUE(IsOpen(NavigationRoutes::DailyRewardPopup));
            StepFor(0.6s);
            Collect();
            EXPECT_EQ(HintBalance(), before + dayHints);
        }
        Quit();
        std::filesystem::remove_all(options.dataFolder);
        std::filesystem::rename(copy / "data", options.dataFolder);
    }
}

}  // namespace
}  // namespace quillon
