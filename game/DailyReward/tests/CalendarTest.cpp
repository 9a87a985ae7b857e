/*
 * Checks how a week of day data becomes calendar slots, and how those slots change state as the
 * week moves on. `SetUp` makes a calendar for each test, and `Build` hands it to the builder with
 * the week and the index of the current day. The tests then read the outcome back through the
 * builder: animator state names, the amount texts of active reward nodes, and the names of
 * sprites. Day indices count from zero, while the number a slot reports counts from one.
 */
#include <gmock/gmock.h>

#include "engine/render/Bitmap.h"
#include "game/DailyReward/src/Feature/Calendar/CalendarTemplate.h"
#include "game/DailyReward/src/Feature/Calendar/DaysBuilderService.h"
#include "game/DailyReward/tests/DailyRewardTest.h"

namespace quillon {
namespace {

using testing::ElementsAre;

class CalendarTest : public DailyRewardTest {
protected:
    void SetUp() override {
        DailyRewardTest::SetUp();
        calendar = NewCalendar();
    }

    // Each call adds another calendar under the shared root, so a test can lay out two weeks and
    // compare them. The game is stepped once before the calendar is returned, so callers need no
    // step of their own.
    Handle<DaySlotsContainer> NewCalendar() {
        const auto made = Template<DaySlotsContainer>("Calendar", [](Node& node) {
                              return BuildCalendar(node, 872);
                          }).Instantiate(root, &container);
        Step();
        return made;
    }

    // Ordinary days with one hint and an empty puzzle list, closed by a special day with one
    // puzzle and no hints. `days` must be at least 1, because `back()` on an empty vector is
    // undefined.
    static std::vector<DayData> Week(int days) {
        std::vector<DayData> week(days, DayData{.HintsAmount = 1, .Puzzles = std::vector<std::string>{}});
        week.back() = {.Type = DayType::Special, .Puzzles = std::vector<std::string>{"limited"}};
        return week;
    }

    void Build(DailyPopUpData data, int currentDay) { builder.Initialize(calendar, std::move(data), currentDay); }

    static std::string StateOf(const BaseDaySlotView& slot) { return slot.GetNode().Get<Animator>()->StateName(); }

    /// The amounts that the slot shows.
    static std::vector<std::string> Amounts(const BaseDaySlotView& slot) {
        std::vector<std::string> amounts;
        // Only the first anchor is read. Inactive children are skipped, so a reward that exists
        // but is hidden counts as not shown.
        for (const Node& reward : slot.GetRewardViewPosition(0)->Children()) {
            if (reward.IsActive()) amounts.push_back(reward.Find("Amount")->Get<Text>()->GetText());
        }
        return amounts;
    }

    // The tests recognise the picture by the name "limited"; its pixels play no part.
    static Sprite Picture() {
        return Sprite::Of(Bitmap({4, 4}, Pixel::From(Color::White)), Filter::Nearest, "limited");
    }

    Handle<DaySlotsContainer> calendar;
    DaysBuilderService builder;
};

TEST_F(CalendarTest, AWeekOfSevenShowsDoneTodayAndLaterDays) {
    Build({.Days = Week(7)}, 2);
    std::vector<std::string> states;
    for (int day = 0; day < 7; ++day) states.push_back(StateOf(*builder.GetDay(day)));
    EXPECT_THAT(states, ElementsAre("Completed", "Completed", "Selected", "Future", "Future", "Future", "Future"));
    // A completed day hides its amounts. Today has one hint and an empty puzzle list, so it shows
    // a single "1" and nothing for the puzzles.
    EXPECT_TRUE(Amounts(*builder.GetDay(0)).empty());
    EXPECT_THAT(Amounts(*builder.GetDay(2)), ElementsAre("1"));
    EXPECT_TRUE(builder.GetDay(6).As<LimitedBaseDaySlotView>());
    EXPECT_EQ(builder.GetDay(6)->DayNumber(), 7);
}

TEST_F(CalendarTest, AWeekOfThreeHidesWhatItDoesNotUse) {
    Build({.Days = Week(3)}, 0);
    const auto all = calendar->AllDays();
    const auto shown = std::ranges::count_if(all, [](const auto& slot) { return slot->GetNode().IsActive(); });
    EXPECT_EQ(shown, 3);
    // The first two days keep the first two slots, and the second row is switched off as a whole.
    EXPECT_EQ(builder.GetDay(0), all[0]);
    EXPECT_EQ(builder.GetDay(1), all[1]);
    EXPECT_FALSE(calendar->DayRaws()[1]->GetNode().IsActive());
    EXPECT_EQ(builder.GetDay(2)->GetRewardInfo(0).Rect->Scale(), Vec2(1.12F));
    // The size is copied before the second calendar is built. A week of three must draw its
    // rewards larger than a week of seven does.
    const Vec2 big = builder.GetDay(0)->GetRewardViewPosition(0)->Children().front().Size();

    DaysBuilderService week;
    week.Initialize(NewCalendar(), {.Days = Week(7)}, 0);
    EXPECT_GT(big.x, week.GetDay(0)->GetRewardViewPosition(0)->Children().front().Size().x);
}

// The refusal is a logged error and not an exception: `Build` returns normally, and `IsLaidOut` is
// what tells a caller that there are no days to use.
TEST_F(CalendarTest, AWeekOfFiveIsRefused) {
    Build({.Days = Week(5)}, 0);
    EXPECT_THAT(errors.Take(), ElementsAre(testing::HasSubstr("Unsupported days count!")));
    EXPECT_FALSE(builder.IsLaidOut());
}

TEST_F(CalendarTest, ADayShowsItsHintsAndPuzzlesUnderItsFirstAnchor) {
    auto week = Week(7);
    // Two hints and two puzzles give two entries of "2", one for each kind of reward and not one
    // for each puzzle. The next day has no hints, so its only entry is the puzzle count, "1".
    week[0] = {.HintsAmount = 2, .Puzzles = std::vector<std::string>{"a", "b"}};
    week[1] = {.Puzzles = std::vector<std::string>{"c"}};
    Build({.Days = week}, 0);
    EXPECT_THAT(Amounts(*builder.GetDay(0)), ElementsAre("2", "2"));
    EXPECT_THAT(Amounts(*builder.GetDay(1)), ElementsAre("1"));
    // The second anchor exists but stays empty, and asking for a third gives an empty result
    // instead of failing.
    EXPECT_TRUE(builder.GetDay(1)->GetRewardViewPosition(1)->Children().empty());
    EXPECT_FALSE(builder.GetDay(1)->GetRewardViewPosition(2));
}

TEST_F(CalendarTest, TheLimitedPictureIsShownWhenItComesOrAtOnce) {
    CompletionSource<Sprite> later;
    Build({.Days = Week(7), .LimitedSpriteLoadCompletion = later}, 6);
    EXPECT_NE(builder.GetDay(6)->GetRewardInfo(0).Sprite.name, "limited");
    // No step follows, so the picture has to reach the slot within `SetResult` itself.
    later.SetResult(Picture());
    EXPECT_EQ(builder.GetDay(6)->GetRewardInfo(0).Sprite.name, "limited");

    // This source is completed before `Initialize` sees it, which covers a picture that has
    // finished loading by the time the calendar opens.
    CompletionSource<Sprite> loaded;
    loaded.SetResult(Picture());
    DaysBuilderService again;
    again.Initialize(calendar, {.Days = Week(7), .LimitedSpriteLoadCompletion = loaded}, 6);
    EXPECT_EQ(again.GetDay(6)->GetRewardInfo(0).Sprite.name, "limited");
}

TEST_F(CalendarTest, MovingOnAfterTheLastDaySelectsNothing) {
    Build({.Days = Week(7)}, 5);
    builder.SetNextDay();
    EXPECT_EQ(StateOf(*builder.GetDay(5)), "Completed");
    EXPECT_EQ(StateOf(*builder.GetDay(6)), "Selected");
    // The second call completes day index 6 and finds no day after it to select; an index past the
    // end, such as 7, gives an empty handle.
    builder.SetNextDay();
    EXPECT_EQ(StateOf(*builder.GetDay(6)), "Completed");
    EXPECT_FALSE(builder.GetDay(7));
}

}  // namespace
}  // namespace quillon
