/*
 * Runs the banner, interstitial and rewarded controllers against the local mediation service, with
 * fake cards and a fake user profile in place of the real ones. A test starts the service, steps
 * frames so that loads and shows can move on, and then ends the card through the fake. Results are
 * read from the returned tasks, the stored show times and the profile's viewed counts.
 */
#include "engine/core/formats/DateFormats.h"
#include "engine/storage/IPreferences.h"
#include "engine/tasks/CompletionSource.h"
#include "game/AdvertisementModule/src/Feature/AdBannerController.h"
#include "game/AdvertisementModule/src/Feature/AdInterstitialController.h"
#include "game/AdvertisementModule/src/Feature/AdRewardedController.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdvertisement.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "services/ads/LocalAdMediation.h"
#include "tests/support/ModulesTest.h"
#include "tests/support/fakes/FakeAdCards.h"
#include "tests/support/fakes/FakeUserProfile.h"

namespace quillon {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Format = LocalAdMediation::Format;

class AdControllersTest : public ModulesTest {
protected:
    // The overrides are bound in the constructor, which runs before SetUp, so the controllers
    // resolved there already get the fakes.
    AdControllersTest() {
        container.Bind<IAdCards>().ToInstance(cards).AsOverride();
        container.Bind<IUserProfile>().ToInstance(profile).AsOverride();
    }

    void SetUp() override {
        ModulesTest::SetUp();
        // The coroutine provider comes before the controllers, so it is ready when they start.
        std::dynamic_pointer_cast<IInitializable>(container.Resolve<ICoroutineProvider>())->Initialize();
        // The three controllers have different types, and a braced list needs a single one, hence
        // the casts to their common base.
        for (const auto& service : {std::static_pointer_cast<IInitializable>(Banner()),
                                    std::static_pointer_cast<IInitializable>(Interstitial()),
                                    std::static_pointer_cast<IInitializable>(Rewarded())})
            service->Initialize();
    }

    void StartService() {
        container.Resolve<IAdvertisement>()->Initialize(true, false);
        // Two frames let the first loads finish; tests expect a video to be ready straight after
        // this.
        Step(2);
    }

    std::shared_ptr<AdBannerController> Banner() {
        // The cast is unchecked and holds only while the interface is bound to AdBannerController.
        return std::static_pointer_cast<AdBannerController>(container.Resolve<IAdBannerController>());
    }
    std::shared_ptr<AdInterstitialController> Interstitial() { return container.Resolve<AdInterstitialController>(); }
    std::shared_ptr<AdRewardedController> Rewarded() { return container.Resolve<AdRewardedController>(); }
    LocalAdMediation& Mediation() { return *container.Resolve<LocalAdMediation>(); }
    IPreferences& Preferences() { return *container.Resolve<IPreferences>(); }

    std::shared_ptr<FakeAdCards> cards = std::make_shared<FakeAdCards>();
    std::shared_ptr<FakeUserProfile> profile = std::make_shared<FakeUserProfile>();
};

// The wait doubles with each attempt and stops growing at the sixth: attempt 1 waits 2 ms, attempt
// 3 waits 8 ms, and attempts 6 to 8 all wait 64 ms.
TEST(AdRetryTest, FailedLoadsWaitLongerUpToSixtyFourMilliseconds) {
    const int expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int attempt = 1; attempt <= 8; ++attempt) {
        EXPECT_DOUBLE_EQ(AdInterstitialController::RetryDelay(attempt).count(), expected[attempt - 1] / 1000.0)
            << attempt;
    }
}

TEST_F(AdControllersTest, NothingShowsBeforeTheServiceHasStarted) {
    EXPECT_FALSE(Await(Rewarded()->ShowRewardedAsync("boosters/hint")));
    // Asked to wait for a load, it must still come back with false and not hang, since no load
    // will come.
    EXPECT_FALSE(Await(Interstitial()->ShowInterstitial("GameWin", true)));
    Banner()->ShowBanner();
    Banner()->HideBanner();
    StepFor(1s);
    EXPECT_FALSE(cards->banner);
    EXPECT_THAT(Recorded("product"), Not(Contains(HasSubstr("total banner ads"))));
    EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(AdControllersTest, AVideoRewardsOnlyWhenWatchedToItsEnd) {
    StartService();
    ASSERT_TRUE(Rewarded()->IsRewardedReady());

    auto shown = Rewarded()->ShowRewardedAsync("boosters/hint gameplay");
    // The show needs a frame to open its card before the card can be closed.
    Step();
    cards->closed.SetResult();
    EXPECT_FALSE(Await(shown));
    // Closing early must leave no trace of a reward, neither in memory nor among the preferences.
    EXPECT_EQ(Rewarded()->LastRewardedShowTime(), NeverShown);
    EXPECT_FALSE(Preferences().HasKey(AdRewardedController::LastShowTimeKey));

    Step();
    shown = Rewarded()->ShowRewardedAsync("boosters/hint gameplay");
    Step();
    cards->Watch();
    EXPECT_TRUE(Await(shown));
    EXPECT_NE(Rewarded()->LastRewardedShowTime(), NeverShown);
    // The stored text keeps whole seconds, so the live time is floored before comparing:
    // 08:59:30.7 is stored as 08:59:30.
    EXPECT_EQ(ParseGeneralDateTime(Preferences().GetString(AdRewardedController::LastShowTimeKey)),
              std::chrono::floor<std::chrono::seconds>(Rewarded()->LastRewardedShowTime()));
    // Two, because the video closed early counts as viewed as well; only the reward depends on
    // watching to the end.
    EXPECT_EQ(profile->generic.generalAnalyticData.rewardedViewedCount, 2);

    Step();
    // A show that fails in the service has to end the task with false, though the service is
    // running.
    Mediation().FailShows(Format::Rewarded, true);
    EXPECT_FALSE(Await(Rewarded()->ShowRewardedAsync("boosters/hint gameplay")));
}

TEST_F(AdControllersTest, AnInterstitialThatWaitsForAFailedLoadShowsNothing) {
    Mediation().FailLoads(Format::Interstitial, true);
    StartService();
    // Also when a retry asks for the next load while this one waits.
    for (const int frames : {0, 1, 2, 3}) {
        StepFor(1s);
        Step(frames);
        EXPECT_FALSE(Await(Interstitial()->ShowInterstitial("GameWin", true))) << frames;
    }
    EXPECT_FALSE(Await(Interstitial()->ShowInterstitial("GameWin", false)));

    Mediation().FailLoads(Format::Interstitial, false);
    // Longer than the longest retry wait of 64 ms, so a load that now succeeds has taken place.
    StepFor(0.1s);
    auto shown = Interstitial()->ShowInterstitial("GameWin", false);
    Step();
    cards->closed.SetResult();
    EXPECT_TRUE(Await(shown));
    EXPECT_NE(Interstitial()->LastInterstitialShowTime(), NeverShown);
    // Only the show that took place counts; the five refused ones before it do not.
    EXPECT_EQ(profile->generic.generalAnalyticData.interViewedCount, 1);
}

TEST_F(AdControllersTest, AHideCancelsABannerThatIsStillOnItsWay) {
    StartService();
    Banner()->ShowBanner();
    Banner()->HideBanner();
    // Three times the delay, so a show that was not cancelled would have appeared by now. The
    // second half proves it: after the same wait the banner is up.
    StepFor(AdBannerController::BannerDelayTime * 3);
    EXPECT_FALSE(cards->banner);

    Banner()->ShowBanner();
    StepFor(AdBannerController::BannerDelayTime * 3);
    EXPECT_TRUE(cards->banner);
}

TEST_F(AdControllersTest, StoredShowTimesAreReadBackAndABadOneIsNever) {
    Preferences().SetString(AdInterstitialController::LastShowTimeKey, "03/07/2026 08:59:30");
    Preferences().SetString(AdRewardedController::LastShowTimeKey, "yesterday");
    // SetUp has already initialized both controllers, before these values were written, so they
    // are made to read the preferences again.
    Interstitial()->Initialize();
    Rewarded()->Initialize();
    // The stored form puts the month first: 03/07/2026 is 7 March, and it is read as UTC.
    EXPECT_EQ(FormatIso8601(Interstitial()->LastInterstitialShowTime()), "2026-03-07T08:59:30Z");
    EXPECT_EQ(Rewarded()->LastRewardedShowTime(), NeverShown);
}

}  // namespace
}  // namespace quillon
