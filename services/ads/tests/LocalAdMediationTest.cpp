/*
 * Drives the local ad service frame by frame against fake cards and a temporary data folder.
 * Rewarded events are gathered as words in `heard`, so a test checks what was raised and in which
 * order with one comparison. Most outcomes need a `Step` after the call, because loads, shows and
 * the start each wait a frame.
 */
#include "engine/tasks/CompletionSource.h"
#include "services/ads/LocalAdMediation.h"
#include "tests/support/LoopTest.h"
#include "tests/support/TempDir.h"
#include "tests/support/fakes/FakeAdCards.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using Format = LocalAdMediation::Format;

class LocalAdMediationTest : public LoopTest {
protected:
    // The members' initializers have run by now, so `ads` exists. Both kinds of failure are noted
    // by message alone, which is how a test tells them apart.
    LocalAdMediationTest() {
        subscriptions_ += ads->OnRewardedLoaded.Subscribe([this](const AdInfo&) { heard.push_back("loaded"); });
        subscriptions_ += ads->OnRewardedLoadFailed.Subscribe(
            [this](const std::string&, const AdError& error) { heard.push_back(error.Message); });
        subscriptions_ += ads->OnRewardedDisplayed.Subscribe([this](const AdInfo&) { heard.push_back("displayed"); });
        subscriptions_ += ads->OnRewardedDisplayFailed.Subscribe(
            [this](const AdError& error, const AdInfo&) { heard.push_back(error.Message); });
        subscriptions_ += ads->OnRewardedRevenuePaid.Subscribe(
            [this](const AdInfo& info) { heard.push_back(fmt::format("paid {}", info.Revenue)); });
        subscriptions_ += ads->OnRewardedReceivedReward.Subscribe(
            [this](const AdReward&, const AdInfo&) { heard.push_back("reward"); });
        subscriptions_ += ads->OnRewardedHidden.Subscribe([this](const AdInfo&) { heard.push_back("hidden"); });
    }

    void Start() {
        ads->InitializeSdk();
        Step();
        ASSERT_TRUE(ads->IsInitialized());
    }

    std::string Read(const std::string& name) const { return data->Files()->Read(data->Records() / name).value_or(""); }

    // Declared before `data`, whose initializer asks it for the path.
    TempDir folder;
    std::shared_ptr<DataFolder> data = std::make_shared<DataFolder>(folder.Path());
    std::shared_ptr<FakeAdCards> cards = std::make_shared<FakeAdCards>();
    std::shared_ptr<LocalAdMediation> ads =
        std::make_shared<LocalAdMediation>(std::make_shared<Records>(data, data->Files(), clock), cards);
    std::vector<std::string> heard;

private:
    // Declared last and so destroyed first, before the `heard` list its callbacks write to.
    Subscriptions subscriptions_;
};

TEST_F(LocalAdMediationTest, AVideoWatchedToItsEndRewardsBeforeItHides) {
    Start();
    ads->LoadRewardedAd("video");
    EXPECT_FALSE(ads->IsRewardedAdReady("video"));
    Step();
    ASSERT_TRUE(ads->IsRewardedAdReady("video"));

    ads->ShowRewardedAd("video");
    Step();
    EXPECT_FALSE(ads->IsRewardedAdReady("video"));
    // No `Step` follows, so the reward and the hiding are both expected by the time this call
    // returns.
    cards->Watch();
    EXPECT_THAT(heard, ElementsAre("loaded", "displayed", "paid 0", "reward", "hidden"));
}

TEST_F(LocalAdMediationTest, AVideoClosedEarlyOnlyHides) {
    Start();
    ads->LoadRewardedAd("video");
    Step();
    ads->ShowRewardedAd("video");
    Step();
    cards->closed.SetResult();
    EXPECT_THAT(heard, ElementsAre("loaded", "displayed", "paid 0", "hidden"));
}

// Walks through the failures in turn: a load before the start, a show with nothing loaded, a load
// told to fail and a card told not to open. The last one still spends its ad, hence the final
// check.
TEST_F(LocalAdMediationTest, FailsOnlyWhenToldOrWhenNothingIsLoaded) {
    ads->LoadRewardedAd("video");
    Step();
    Start();
    ads->ShowRewardedAd("video");
    Step();
    ads->FailLoads(Format::Rewarded, true);
    ads->LoadRewardedAd("video");
    Step();
    ads->FailLoads(Format::Rewarded, false);
    ads->FailShows(Format::Rewarded, true);
    ads->LoadRewardedAd("video");
    Step();
    ads->ShowRewardedAd("video");
    Step();
    EXPECT_THAT(heard, ElementsAre("The service has not started", "No ad is loaded", "No ad to fill", "loaded",
                                   "The card would not open"));
    EXPECT_FALSE(ads->IsRewardedAdReady("video"));
}

TEST_F(LocalAdMediationTest, ABannerShowsAndHidesAndPaysForEachImpression) {
    Start();
    int paid = 0;
    const auto counting = ads->OnBannerRevenuePaid.Subscribe([&](const AdInfo&) { ++paid; });
    ads->CreateBanner("top");
    // Shown before its load is done, so the first payment comes with the `Step` below and not with
    // this call.
    ads->ShowBanner("top");
    EXPECT_TRUE(cards->banner);
    Step();
    ads->StartBannerAutoRefresh("top");
    // One interval brings the second payment; the extra frame gives the delay time to end.
    StepFor(LocalAdMediation::BannerRefresh + Frame);
    EXPECT_EQ(paid, 2);
    ads->HideBanner("top");
    ads->StopBannerAutoRefresh("top");
    // Long enough for two more refreshes, so a count still at 2 proves that they stopped.
    StepFor(LocalAdMediation::BannerRefresh * 2);
    EXPECT_FALSE(cards->banner);
    EXPECT_EQ(paid, 2);
}

TEST_F(LocalAdMediationTest, ConsentArrivesAsAFlagAndTheKeyIsNeverWritten) {
    ads->SetHasUserConsent(true);
    ads->SetDoNotSell(false);
    ads->SetSdkKey("secret-key");
    Start();
    ads->ShowMediationDebugger();
    EXPECT_THAT(cards->lines, testing::Contains("User consent: yes"));
    // `ads` is the fixture's only hold on the records, so it is let go before the file is read.
    loop.Stop();
    ads.reset();
    const std::string written = Read("ads.jsonl");
    EXPECT_NE(written.find(R"("data":{"hasUserConsent":true,"doNotSell":false,"verbose":false})"), std::string::npos)
        << written;
    // Looks for the first part of the key, so a shortened key would be caught too.
    EXPECT_EQ(written.find("secret"), std::string::npos);
}

}  // namespace
}  // namespace quillon
