#include <gmock/gmock.h>

#include "game/DailyReward/src/Infrastructure/IDailyModel.h"
#include "game/IconsContainer/src/Feature/IconContainerView.h"
#include "game/Navigation/src/Infrastructure/Presenters/NavigationRoutePresenter.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "tests/support/ModulesTest.h"
#include "tests/support/fakes/FakeUserProfile.h"
#include "tests/support/fakes/StandInRoute.h"

namespace quillon {
namespace {

/// A calendar whose answers the test sets.
struct FakeDailyModel final : IDailyModel {
    bool IsFeatureEnabled() const override { return true; }
    bool IsFeatureRequirementPassed() const override { return true; }
    DailyRewardProgression Progression() const override { return {}; }
    Seconds CurrentLeftTime() const override { return left; }
    bool IsUserPassedEnoughLevels() const override { return true; }
    std::vector<DayData> Days() const override { return {}; }
    void Initialize(Button&) override { ++initialized; }
    bool TryStartDailyFeature() override {
        ++startAttempts;
        // True only for the first call that is allowed to start. While canStart is false the
        // exchange is not reached, so started stays false.
        return canStart && !std::exchange(started, true);
    }
    CollectedDay SetNextDay() override { return {}; }
    void TriggerDailyPopupShown() override {}
    void RemoveDebt(DailyCollectedData) override {}
    Task<DailyCollectedData> PayDebtAsync() override { return CompletedTask(DailyCollectedData::Empty()); }
    int GetCurrentWeekOrder() const override { return 1; }
    void TrySendAnalyticIfFeatureRequirementPassed() override {}
    bool CanBeCollected() const override { return left <= 0s; }

    Seconds left{};
    bool canStart = true;
    bool started = false;
    int initialized = 0;
    int startAttempts = 0;
};

class IconContainerTest : public ModulesTest {
protected:
    IconContainerTest() {
        container.Bind<IDailyModel>().ToInstance(model).AsOverride();
        container.Bind<IUserProfile>().ToInstance(profile).AsOverride();
        // Beyond step 9, the last that hides the icons, so they can show unless a test lowers it.
        profile->generic.lastLobbyTutorialPassedStep = 12;
    }

    void SetUp() override {
        ModulesTest::SetUp();
        // The lobby, and two of the places that hide the icons: a scene and a popup.
        for (const Route route :
             {NavigationRoutes::LobbyScene, NavigationRoutes::GameplayScene, NavigationRoutes::LobbyPuzzleImprovePopup})
            BindStandInRoute(container, route);
    }

    void OpenOverlay() {
        // The overlay must survive the scene changes that follow, hence the flag that keeps it
        // through a scene load.
        Await(Navigator().Navigate(NavigationRoutes::IconContainer,
                                   {.popupLayer = PopupLayer::Top, .dontDestroyOnSceneLoad = true}));
        Step();
    }
    void Open(Route route) {
        Await(Navigator().Navigate(route));
        Step();
    }

    // Searches the tree anew on each call and gives null if there is no view, so the overlay has
    // to be open before the checks below use it.
    Handle<IconContainerView> View() {
        const auto views = root.GetAllInChildren<IconContainerView>();
        return views.empty() ? nullptr : views.front();
    }
    // Both switches have to be on for the icon to be seen.
    bool IconShows() { return View()->IsIconsShown() && View()->DailyButton().GetNode().IsActive(); }

    // Member initializers run before the constructor's body, so both fakes exist when it binds
    // them.
    std::shared_ptr<FakeDailyModel> model = std::make_shared<FakeDailyModel>();
    std::shared_ptr<FakeUserProfile> profile = std::make_shared<FakeUserProfile>();
};

TEST_F(IconContainerTest, TheIconShowsOverTheLobbyAloneAndStartsTheCalendarOnce) {
    model->left = 3h;
    OpenOverlay();
    EXPECT_EQ(model->initialized, 1);
    EXPECT_FALSE(View()->IsIconsShown());

    Open(NavigationRoutes::LobbyScene);
    ASSERT_TRUE(IconShows());
    EXPECT_EQ(View()->DailyButton().State(), IconState::TimerIntro);
    // One second less than three hours must read "02:59:59".
    model->OnTick.Raise(3h - 1s);
    const auto texts = View()->DailyButton().GetNode().GetAllInChildren<Text>();
    EXPECT_TRUE(std::ranges::any_of(texts, [](const auto& text) { return text->GetText() == "02:59:59"; }));

    Open(NavigationRoutes::GameplayScene);
    EXPECT_FALSE(View()->IsIconsShown());
    // Raised while the icons are hidden: the icon has to take the new state all the same.
    model->OnTimeoutEvent.Raise();
    Open(NavigationRoutes::LobbyScene);
    EXPECT_TRUE(IconShows());
    // The second start is refused, so Setup does not run again. With three hours still left it
    // would have put the icon back to TimerIntro.
    EXPECT_EQ(View()->DailyButton().State(), IconState::TimerToCollect);
    // One attempt for each time the icons came into view, though only the first succeeded.
    EXPECT_EQ(model->startAttempts, 2);

    Open(NavigationRoutes::LobbyPuzzleImprovePopup);
    EXPECT_FALSE(View()->IsIconsShown());
    // The lobby was never closed under the popup, so closing the popup alone brings the icons
    // back.
    Navigator().TryToClose(NavigationRoutes::LobbyPuzzleImprovePopup);
    Step();
    EXPECT_TRUE(View()->IsIconsShown());

    model->OnTimerRestarted.Raise();
    EXPECT_EQ(View()->DailyButton().State(), IconState::Timer);
    model->OnWeekCompleted.Raise();
    // The finished week switches off the icon's node, while the canvas stays on.
    EXPECT_FALSE(IconShows());
}

TEST_F(IconContainerTest, ACollectableDayShowsTheCollectIcon) {
    OpenOverlay();
    Open(NavigationRoutes::LobbyScene);
    ASSERT_TRUE(IconShows());
    // The time left is zero by default, so Setup skips the countdown.
    EXPECT_EQ(View()->DailyButton().State(), IconState::Collect);
}

TEST_F(IconContainerTest, NoIconBeforeTheLobbyTutorialIsPassed) {
    // Step 9 itself is not enough; the presenter asks for a later one.
    profile->generic.lastLobbyTutorialPassedStep = 9;
    OpenOverlay();
    Open(NavigationRoutes::LobbyScene);
    EXPECT_FALSE(View()->IsIconsShown());
    EXPECT_EQ(model->startAttempts, 0);
}

TEST_F(IconContainerTest, AFeatureThatCannotStartLeavesTheIconHidden) {
    model->canStart = false;
    OpenOverlay();
    Open(NavigationRoutes::LobbyScene);
    // The canvas follows the route alone. The icon on it stays off, as Awake left it, because
    // Setup was never called.
    EXPECT_TRUE(View()->IsIconsShown());
    EXPECT_FALSE(View()->DailyButton().GetNode().IsActive());
}

}  // namespace
}  // namespace quillon
