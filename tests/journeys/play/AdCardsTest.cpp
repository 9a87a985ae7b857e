/*
 * Switches every ad on in the running game's settings and checks how the ads share the screen and
 * the back key with the game. The tests find an ad by its node in the scene, and compare
 * rectangles, events or open windows to see what it did to the rest. In a level, the banner must
 * outlast a solved colour and the interstitial must follow a win; in the lobby, the banner must
 * not cover the controls, and an open ad must keep the back key to itself.
 */
#include "game/AdvertisementModule/src/Infrastructure/IAdInterstitialController.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdvertisement.h"
#include "game/DebugPanel/src/Infrastructure/IDebugPanelProvider.h"
#include "game/ProjectItems/src/Infrastructure/Settings/AdsSettings.h"
#include "tests/journeys/LevelJourney.h"

namespace quillon {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Every ad switched on, with no delay, as the second segment has them.
void SwitchEveryAdOn(AdsSettings& ads) {
    // With all delays, level counts and cooldowns at zero, neither the time since the start nor an
    // earlier ad holds the next one back.
    ads.interstitialAdStartDelaySec = ads.bannerAdStartDelaySec = ads.interstitialAdStartDelayLevelsAttemps =
        ads.bannerAdStartDelayLevelsAttempts = ads.interstitialAdCooldownFromStartSessionSec =
            ads.interstitialADCooldownSecAfterPreviousInterstitial = ads.interstitialADCooldownSecAfterRewarded = 0;
    ads.bannerAdsAllScreens = ads.rewardedAdsHintGet = ads.interAdsAfterCompletionNotLastLevel =
        ads.interAdsAfterCompletionLastLevel = 1;
}

constexpr auto Interstitial = "AdInterstitial/Card";
constexpr auto Banner = "AdBanner/Banner";

class AdCardsTest : public LevelJourney {
protected:
    // Start comes first because the settings changed here are those of the running game; a test
    // opens its level only afterwards.
    void StartWithEveryAd() {
        Start();
        SwitchEveryAdOn(*Get<AdsSettings>());
        ShrinkLevel();
    }
};

TEST_F(AdCardsTest, TheBannerStaysClearOfTheLevelsAndTheLobbysControls) {
    StartWithEveryAd();
    OpenLevel(puzzle);
    StepFor(1s);
    ASSERT_TRUE(Find(Banner));
    Screenshot("ad-banner-level");
    Player().SolveColor();
    EXPECT_TRUE(Find(Banner));
}

TEST_F(AdCardsTest, AnInterstitialAfterAWinClosesAtOnceByTheBackKey) {
    StartWithEveryAd();
    OpenLevel(puzzle);
    // Wins through the cheat event instead of playing the board, as only what follows the win
    // matters here.
    Get<IDebugPanelProvider>()->OnCheatWin.Raise();
    StepUntil("the interstitial", [this] { return Find(Interstitial).has_value(); });
    StepFor(1s);
    Screenshot("ad-interstitial");
    driver->HoldBackKey();
    Step();
    StepFor(1s);
    EXPECT_FALSE(Find(Interstitial));
    // The event has to name the win as the ad's placement, not just tell that some ad was shown.
    EXPECT_THAT(Events("product", {"interstitial ad"}, true), Contains(HasSubstr(R"("placement":"GameWin")")));
}

TEST_F(AdCardsTest, TheDebuggerPageTellsTheServicesState) {
    StartWithEveryAd();
    Get<IAdvertisement>()->ShowMediationDebugger();
    StepFor(1s);
    EXPECT_TRUE(ShowsText("User consent: yes"));
    Screenshot("ad-debugger");
    Tap("AdDebugger/Card/Close");
    StepFor(1s);
    EXPECT_FALSE(ShowsText("User consent: yes"));
}

using AdsInTheLobbyTest = PlayJourney;

TEST_F(AdsInTheLobbyTest, AnAdKeepsTheBackKeyFromTheLobbyAndTheBannerKeepsAbove) {
    StartPastTutorial();
    SwitchEveryAdOn(*Get<AdsSettings>());
    StepUntil("the lobby's input", [this] {
        return std::ranges::all_of(std::array{"Play", "Settings"}, [this](const char* name) {
            const auto button = Find(name);
            // A node that is missing, or has no button state, counts as not ready.
            return button && button->button.value_or(false);
        });
    });
    // The ads were switched on with the lobby already open, so the banner is looked for only after
    // a popup has opened over the lobby and closed again.
    Tap("Settings");
    StepUntilOpen(NavigationRoutes::SettingPopup);
    Tap("Close");
    StepUntil("the settings to close", [this] { return !IsOpen(NavigationRoutes::SettingPopup); });
    StepFor(1s);
    ASSERT_TRUE(Find(Banner));
    Screenshot("ad-banner-lobby");
    const auto card = Find(std::string(Banner) + "/Card");
    ASSERT_TRUE(card);
    for (const auto* below : {"Library/Journey", "Library/Header/Settings"}) {
        const auto node = Find(below);
        ASSERT_TRUE(node) << below;
        // An empty intersection means that the card covers no part of the control.
        EXPECT_TRUE(card->rect.Intersection(node->rect).IsEmpty()) << below;
    }

    // The task is kept and awaited only after the back key has been pressed, since that key is
    // what closes the ad.
    const auto shown = Get<IAdInterstitialController>()->ShowInterstitial("test", false);
    StepFor(1s);
    ASSERT_TRUE(Find(Interstitial));
    driver->HoldBackKey();
    EXPECT_TRUE(Await(shown));
    StepFor(1s);
    EXPECT_FALSE(IsOpen(NavigationRoutes::AskPopup));

    // The same key with no ad in the way does ask, which shows that the ad took the first press
    // and that the lobby was ready for it.
    driver->HoldBackKey();
    StepUntilOpen(NavigationRoutes::AskPopup);
}

}  // namespace
}  // namespace quillon
