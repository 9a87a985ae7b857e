/*
 * Checks when interstitials and banners may show, using the real rule classes over fakes for time,
 * ads, navigation and the profile. Two times are at work: `FakeTime` stands still at `Now` and
 * serves the cooldowns after an ad, while the `VirtualClock` measures how long the application has
 * run. A test builds a `Rules`, which starts in a state where both kinds of ad are allowed,
 * changes one or two things and looks at the answer. The banner tests open and close routes
 * instead and compare the calls that the fake ads have noted.
 */
#include <gmock/gmock.h>

#include "game/AdvertisementModule/src/Infrastructure/IAdBannerController.h"
#include "game/GameCommon/src/Feature/Ads/AdDisplayManager.h"
#include "game/GameCommon/src/Feature/Ads/AdInterstitialCooldownService.h"
#include "game/GameCommon/src/Feature/Ads/InitAdBannerAppearence.h"
#include "tests/support/fakes/FakeUserProfile.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fixed, so that a case can place the last ad an exact number of seconds before it.
constexpr UtcTime Now = std::chrono::sys_days(std::chrono::year(2026) / 3 / 7) + std::chrono::hours(9);

struct FakeTime final : IUnbiasedTime {
    UtcTime UtcNow() override { return Now; }
    bool Inited() const override { return true; }
    // The same count as in UTC, so local time has no offset here.
    LocalTime LocalNow() override { return LocalTime(Now.time_since_epoch()); }
    void Sync() override {}
};

// Stands in for all three ad controllers at once. It shows nothing: the banner calls are noted,
// and the times of the last ads are whatever a test sets.
struct FakeAds final : IAdInterstitialController, IAdRewardedController, IAdBannerController, TaskOwner {
    UtcTime LastInterstitialShowTime() const override { return lastInterstitial; }
    Task<bool> ShowInterstitial(std::string, bool) override { co_return false; }
    bool IsRewardedReady() const override { return false; }
    UtcTime LastRewardedShowTime() const override { return lastReward; }
    void LoadDefaultRewardedAd(bool) override {}
    Task<> ShowRewarded(std::string, bool) override { return {}; }
    Task<bool> ShowRewardedAsync(std::string) override { co_return false; }
    void ShowBanner() override { banner.push_back("show"); }
    void HideBanner() override { banner.push_back("hide"); }

    // With this value no cooldown holds an ad back, as the first interstitial case shows.
    UtcTime lastInterstitial = NeverShown;
    UtcTime lastReward = NeverShown;
    // The calls in their order, so that a repeated or missing one fails the comparison.
    std::vector<std::string> banner;
};

/// Routes open and close only as the test says.
struct FakeNavigation final : INavigation {
    std::vector<Route> OpenWindows() const override { return {}; }
    std::string GetPreviousWindow() const override { return {}; }
    std::optional<Route> GetCurrentWindow() const override { return {}; }
    Task<> Navigate(Route route, NavigateOptions) override {
        // Listeners run before this returns, so a test can look at the banner straight after
        // `Open`.
        OnOpenWindowHandler.Raise(route);
        return {};
    }
    // Throws, so that code which came to depend on this call would fail the test at once.
    Task<RouteValue> NavigateAndWaitForClose(Route, NavigateOptions) override { throw std::logic_error("unused"); }
    void Closed(const INavigationRoutePresenter&, RouteValue) override {}
    bool TryToClose(Route route) override {
        OnCloseWindowHandler.Raise(route);
        return true;
    }
};

/// The rules with a player who has launched three levels, past the tutorial, 30 s into a run.
struct Rules {
    // The limits differ from one another, so a rule that read the wrong one would change its
    // answer at another second or level. Three launches and 30 s are just enough for a returning
    // player's interstitial, and one launch or one second less is not.
    Rules() {
        settings->interstitialAdStartDelayLevelsAttemps = 3;
        settings->interstitialAdStartDelaySec = 100;
        settings->interstitialAdCooldownFromStartSessionSec = 30;
        settings->interstitialADCooldownSecAfterPreviousInterstitial = 120;
        settings->interstitialADCooldownSecAfterRewarded = 60;
        settings->bannerAdStartDelayLevelsAttempts = 2;
        settings->bannerAdStartDelaySec = 50;
        settings->bannerAdsAllScreens = 1;
        profile->generic.levelLaunches = 3;
        profile->generic.isTutorialCompleted = true;
        clock->Advance(30s);
        // Comes last, when the settings and the profile are already filled in. From here on the
        // banners follow the routes.
        banners.Initialize();
    }

    void Open(Route route) { navigation->Navigate(route, {}).Detach(); }
    void Close(Route route) { navigation->TryToClose(route); }

    std::shared_ptr<FakeUserProfile> profile = std::make_shared<FakeUserProfile>();
    std::shared_ptr<AdsSettings> settings = std::make_shared<AdsSettings>();
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>(Now);
    // Members are built in the order of their declaration, so the profile, the settings, the ads
    // and the clock must stay above the objects that take them. `ads` is passed twice, once as the
    // interstitial and once as the rewarded controller.
    std::shared_ptr<AdInterstitialCooldownService> cooldown =
        std::make_shared<AdInterstitialCooldownService>(std::make_shared<FakeTime>(), ads, ads, settings);
    std::shared_ptr<AdDisplayManager> rules = std::make_shared<AdDisplayManager>(profile, settings, cooldown, clock);
    std::shared_ptr<FakeNavigation> navigation = std::make_shared<FakeNavigation>();
    InitAdBannerAppearence banners{navigation, profile, rules, ads, settings};
};

TEST(AdRulesTest, AnInterstitialWaitsForItsStartDelaysAndCooldowns) {
    struct Case {
        const char* name;
        std::function<void(Rules&)> change;
        bool ready;
    };
    // The cases come mostly in pairs on both sides of a limit: 59 s after a reward is too early
    // and 60 s is enough, so reaching a limit counts as passing it.
    const Case cases[] = {
        {"a returning player after 30 s", [](Rules&) {}, true},
        {"a returning player after 29 s", [](Rules& t) { t.clock->Advance(-1s); }, false},
        {"a new player after 30 s", [](Rules& t) { t.profile->newlyCreated = true; }, false},
        {"a new player after 100 s",
         [](Rules& t) {
             // A new player has the longer start delay: 30 s from the constructor and 70 s here
             // make the 100 s of `interstitialAdStartDelaySec`.
             t.profile->newlyCreated = true;
             t.clock->Advance(70s);
         },
         true},
        {"too few level launches", [](Rules& t) { t.profile->generic.levelLaunches = 2; }, false},
        {"no profile yet", [](Rules& t) { t.profile->inited = false; }, false},
        {"59 s after a reward", [](Rules& t) { t.ads->lastReward = Now - 59s; }, false},
        {"60 s after a reward", [](Rules& t) { t.ads->lastReward = Now - 60s; }, true},
        {"119 s after an interstitial", [](Rules& t) { t.ads->lastInterstitial = Now - 119s; }, false},
        {"120 s after an interstitial", [](Rules& t) { t.ads->lastInterstitial = Now - 120s; }, true},
        // The start delays count from the start of the application, not from the last ad.
        {"long after the last ad, early in the run",
         [](Rules& t) {
             // The interstitial's cooldown of 120 s is long over, but the application has run for
             // only 20 s of the 30 s it needs.
             t.ads->lastInterstitial = Now - 1000s;
             t.clock->Advance(-10s);
         },
         false},
    };
    // A fresh `Rules` for each case, so that no change carries over to the next.
    for (const Case& test : cases) {
        Rules rules;
        test.change(rules);
        EXPECT_EQ(rules.rules->IsInterstitialAdReady(), test.ready) << test.name;
    }
}

// The returning player is ready at 30 s, while the new one needs the 50 s of
// `bannerAdStartDelaySec`. The 20 s added in between reach exactly that. One launch is then below
// the limit of two, whatever the time.
TEST(AdRulesTest, ABannerWaitsForLevelsAndOnlyANewPlayerForTime) {
    Rules rules;
    EXPECT_TRUE(rules.rules->IsBannerAdReady());
    rules.profile->newlyCreated = true;
    EXPECT_FALSE(rules.rules->IsBannerAdReady());
    rules.clock->Advance(20s);
    EXPECT_TRUE(rules.rules->IsBannerAdReady());
    rules.profile->generic.levelLaunches = 1;
    EXPECT_FALSE(rules.rules->IsBannerAdReady());
}

// The curtain opens twice and closes once, so it is still down at the first check, and the banner
// must be neither hidden twice nor shown early. The second close and the gameplay scene then add
// one "show" between them, not two.
TEST(AdRulesTest, TheBannerHidesUnderTheCurtainAndShowsWhenItLifts) {
    Rules rules;
    rules.Open(NavigationRoutes::LobbyScene);
    rules.Open(NavigationRoutes::LevelLoadingPopup);
    rules.Open(NavigationRoutes::LevelLoadingPopup);
    rules.Close(NavigationRoutes::LevelLoadingPopup);
    EXPECT_THAT(rules.ads->banner, ElementsAre("show", "hide"));
    rules.Close(NavigationRoutes::LevelLoadingPopup);
    rules.Open(NavigationRoutes::GameplayScene);
    EXPECT_THAT(rules.ads->banner, ElementsAre("show", "hide", "show"));
}

// Each change alone is enough to keep the banner away. The list must be empty, so a needless
// "hide" would fail as well.
TEST(AdRulesTest, NoBannerBeforeTheTutorialsEndOrWhenSwitchedOff) {
    const std::pair<const char*, std::function<void(Rules&)>> cases[] = {
        {"all screens off", [](Rules& t) { t.settings->bannerAdsAllScreens = 0; }},
        {"in the tutorial", [](Rules& t) { t.profile->generic.isTutorialCompleted = false; }},
        {"not yet ready", [](Rules& t) { t.profile->generic.levelLaunches = 0; }},
        {"no profile", [](Rules& t) { t.profile->inited = false; }},
    };
    for (const auto& [name, change] : cases) {
        Rules rules;
        change(rules);
        rules.Open(NavigationRoutes::LobbyScene);
        // A second route gives the banner another chance to appear by mistake.
        rules.Open(NavigationRoutes::SettingPopup);
        EXPECT_THAT(rules.ads->banner, IsEmpty()) << name;
    }
}

}  // namespace
}  // namespace quillon
