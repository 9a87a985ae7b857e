#include "game/AdvertisementModule/src/Infrastructure/IAdvertisement.h"
#include "game/DebugPanel/src/Infrastructure/IDebugPanelProvider.h"
#include "game/ProjectItems/src/Infrastructure/Settings/AdsSettings.h"
#include "tests/journeys/LevelJourney.h"

namespace quillon {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Every ad switched on, with no delay, as the second segment has them.
class AdCardsTest : public LevelJourney {
protected:
    void StartWithEveryAd() {
        Start();
        AdsSettings& ads = *Get<AdsSettings>();
        ads.interstitialAdStartDelaySec = ads.bannerAdStartDelaySec = ads.interstitialAdStartDelayLevelsAttemps =
            ads.bannerAdStartDelayLevelsAttempts = ads.interstitialAdCooldownFromStartSessionSec =
                ads.interstitialADCooldownSecAfterPreviousInterstitial = ads.interstitialADCooldownSecAfterRewarded = 0;
        ads.bannerAdsAllScreens = ads.rewardedAdsHintGet = ads.interAdsAfterCompletionNotLastLevel =
            ads.interAdsAfterCompletionLastLevel = 1;
        ShrinkLevel();
    }

    static constexpr auto Interstitial = "AdInterstitial/Card";
    static constexpr auto Banner = "AdBanner/Banner";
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
    Get<IDebugPanelProvider>()->OnCheatWin.Raise();
    StepUntil("the interstitial", [this] { return Find(Interstitial).has_value(); });
    StepFor(1s);
    Screenshot("ad-interstitial");
    driver->HoldBackKey();
    Step();
    StepFor(1s);
    EXPECT_FALSE(Find(Interstitial));
    EXPECT_THAT(Events("product", {"interstitial ad"}, true), Contains(HasSubstr(R"("placement":"GameWin")")));
    StepFor(2s);
    Screenshot("ad-banner-lobby");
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

}  // namespace
}  // namespace quillon
