/*
 * Opens the daily reward popup through the navigator and uses it as a player would, by tapping
 * buttons found by name. `Open` passes the popup its data as a route parameter and returns a task
 * that is done when the popup closes; its value tells a collection from a plain close. A
 * collection goes through the model's debt to `FakeBoosters`, whose hint count and `refuse` switch
 * show whether that debt was paid.
 */
#include <gmock/gmock.h>

#include "engine/ui/controls/Button.h"
#include "game/DailyReward/src/Feature/Popup/DailyRewardViews.h"
#include "game/DailyReward/src/Infrastructure/DailyPopUpData.h"
#include "game/DailyReward/tests/DailyRewardTest.h"
#include "game/GameCommon/src/Infrastructure/Boosters/IBoosterHandlerService.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {
namespace {

using testing::ElementsAre;

/// Hands hints out, or refuses them all.
struct FakeBoosters final : IBoosterHandlerService {
    // A refusal answers false and leaves the count alone. Both answers come as completed tasks, so
    // a grant takes no time of its own.
    Task<bool> GiveHintsAsync(int amount, std::string, std::string) override {
        if (refuse) return CompletedTask(false);
        hints += amount;
        return CompletedTask(true);
    }
    Task<bool> GiveBoosterAsync(std::string, int, std::string) override { return CompletedTask(false); }
    Task<BoosterInfo> GetBoosterAsync(std::string id) override {
        return CompletedTask(BoosterInfo{.ID = id, .Count = hints});
    }

    // Starts above zero so that a grant shows as a change: the first day's single hint makes 11.
    int hints = 10;
    bool refuse = false;
};

class DailyRewardPopupTest : public DailyRewardTest {
protected:
    // Bound in the constructor, ahead of `SetUp`, so that whatever resolves the service from then
    // on gets the fake.
    DailyRewardPopupTest() { container.Bind<IBoosterHandlerService>().ToInstance(boosters).AsOverride(); }

    Task<RouteValue> Open(std::optional<DailyPopUpData> data) {
        RouteParameters parameters;
        // Without data the parameter is left out altogether instead of being passed empty.
        if (data) parameters[NavigationParams::DailyPopUpData] = *data;
        auto response = Navigator().NavigateAndWaitForClose(NavigationRoutes::DailyRewardPopup,
                                                            {.parameters = parameters, .popupLayer = PopupLayer::Top});
        StepFor(0.5s);
        return response;
    }
    // The model has no days until `Start` has succeeded, so that must come first.
    Task<RouteValue> OpenWeek() { return Open(DailyPopUpData{.Days = Model().Days()}); }

    // A button that is hidden, itself or through a parent, counts as absent. That is how the tests
    // check which buttons the popup offers; the result is null then, and must be checked before
    // use where a button may be missing.
    Handle<Button> ButtonNamed(std::string_view name) {
        for (const auto& button : root.GetAllInChildren<Button>()) {
            if (button->GetNode().Name() == name && button->GetNode().IsActiveInHierarchy()) return button;
        }
        return nullptr;
    }

    std::string TimerText() {
        for (const auto& text : root.GetAllInChildren<Text>()) {
            if (text->GetNode().Name() == "Time") return text->GetText();
        }
        return {};
    }

    std::shared_ptr<FakeBoosters> boosters = std::make_shared<FakeBoosters>();
};

TEST_F(DailyRewardPopupTest, ACollectableDayIsLeftOnlyByCollectingIt) {
    ASSERT_TRUE(Start());
    const auto response = OpenWeek();
    EXPECT_FALSE(ButtonNamed("Close"));
    // Opening the popup is enough to record that the bonus was presented; no tap is needed.
    EXPECT_TRUE(Model().Progression().DailyBonusPresented);

    Tap(ButtonNamed("Collect")->GetNode());
    // The button is disabled as soon as it is tapped, while the popup is still closing, so a
    // second tap cannot collect again.
    EXPECT_FALSE(ButtonNamed("Collect")->IsInteractable());
    const auto result = Await(response).As<DailyPopUpCloseResult>();
    EXPECT_THAT(result.ReceivedPuzzles, ElementsAre("p0"));
    EXPECT_EQ(boosters->hints, 11);
    // The day's 1 hint and 5 XP were recorded as debt and then paid, which brings the record back
    // to zero.
    EXPECT_EQ(Model().Progression().Debt, (DailyCollectedData{}));
    EXPECT_EQ(profile->GetGenericData().dailyRewardAnalytics.totalRewardDay, 1);
    EXPECT_THAT(
        Recorded("product"),
        testing::Contains(testing::HasSubstr(
            R"("daily reward collected","data":{"reward day":"1","total reward day":"1","reward cycle":"4"})")));
}

TEST_F(DailyRewardPopupTest, AWaitingDayCountsDownAndOpensWhileTheCalendarIsOpen) {
    time->SetLocal(23h + 58min);
    ASSERT_TRUE(Start());
    // Collects through the model directly, so the popup opens on a day that is still waiting, with
    // two minutes to go.
    Model().SetNextDay();
    const auto response = OpenWeek();
    EXPECT_TRUE(ButtonNamed("Close"));
    EXPECT_FALSE(ButtonNamed("Collect"));
    StepFor(1s);
    // Opening took half a second and the step one more, so a little over 1:58 is left. The last
    // digit is left open because it depends on rounding.
    EXPECT_THAT(TimerText(), testing::StartsWith("00:01:5"));

    // Runs past the end of the countdown. The open popup must swap Close for Collect by itself,
    // without closing or giving a response.
    StepFor(2min);
    EXPECT_FALSE(ButtonNamed("Close"));
    ASSERT_TRUE(ButtonNamed("Collect"));
    EXPECT_TRUE(ButtonNamed("Collect")->IsInteractable());
    EXPECT_FALSE(response.IsDone());
}

TEST_F(DailyRewardPopupTest, TheCloseButtonGivesNoResponse) {
    time->SetLocal(12h);
    ASSERT_TRUE(Start());
    Model().SetNextDay();
    const auto response = OpenWeek();
    Tap(ButtonNamed("Close")->GetNode());
    StepFor(0.2s);
    EXPECT_FALSE(response.IsDone()) << "it closes with its animation";
    // An empty value means that nothing was collected; a collection returns a
    // `DailyPopUpCloseResult`.
    EXPECT_TRUE(Await(response).IsEmpty());
}

TEST_F(DailyRewardPopupTest, ARefusedGrantKeepsItsDebtAndStillCloses) {
    ASSERT_TRUE(Start());
    boosters->refuse = true;
    const auto response = OpenWeek();
    Tap(ButtonNamed("Collect")->GetNode());
    EXPECT_THAT(Await(response).As<DailyPopUpCloseResult>().ReceivedPuzzles, ElementsAre("p0"));
    // The day counts as collected even though the hints were refused: the progression moves to day
    // 1 and the whole debt, XP included, stays on record for a later payment.
    EXPECT_EQ(Model().Progression().Debt, (DailyCollectedData{1, 5}));
    EXPECT_EQ(Model().Progression().CurrentDay, 1);
}

TEST_F(DailyRewardPopupTest, AWeekThatCannotBeLaidOutOffersOnlyTheWayOut) {
    ASSERT_TRUE(Start());
    const auto response = Open(DailyPopUpData{.Days = std::vector<DayData>(5)});
    EXPECT_THAT(errors.Take(), ElementsAre(testing::HasSubstr("Unsupported days count!")));
    // The current day is collectable, which normally hides Close. With no slots to show, Close
    // must be there or the player could not leave, and closing must not use up the day.
    EXPECT_TRUE(ButtonNamed("Close"));
    EXPECT_FALSE(ButtonNamed("Collect"));
    Tap(ButtonNamed("Close")->GetNode());
    EXPECT_TRUE(Await(response).IsEmpty());
    EXPECT_EQ(Model().Progression().CurrentDay, 0);
}

}  // namespace
}  // namespace quillon
