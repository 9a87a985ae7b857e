/*
 * Drives the analytics and crash adapters through their interfaces, resolved from the fixture's
 * container, and compares what the services recorded. The first two tests match the whole sequence
 * of records, so an extra or reordered call fails them. The last test binds its own crash reporter
 * to play a service that is not available.
 */
#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/AnalyticsModule/src/Infrastructure/IAppsFlyerAnalytics.h"
#include "game/CrashlyticsModule/src/Infrastructure/ICrashlyticsManager.h"
#include "game/FirebaseAnalyticsModule/src/Infrastructure/IFirebaseAnalyticsAdapter.h"
#include "services/crashes/ICrashReporter.h"
#include "tests/support/ModulesTest.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using Adapters = ModulesTest;

TEST_F(Adapters, ProductAnalyticsTakesEarlyCallsAndRecordsNoKey) {
    const auto analytics = container.Resolve<IAnalytics>();
    analytics->SendEvent("early", "level", 3);
    analytics->InitAmplitude("production-key", "development-key");
    // The first start ran as production; the flag makes the second one use the development key,
    // though neither key shows up in the record.
    analytics->SetDebugStatus(true);
    analytics->InitAmplitude("production-key", "development-key");

    const std::string init = R"("call":"init","name":"","data":{}})";
    const std::string session = R"("call":"session","name":"start","data":{}})";
    const std::string tester = R"("call":"setUserProperty","name":"is test user","data":{"value":)";
    EXPECT_THAT(Recorded("product"), ElementsAre(R"("call":"event","name":"early","data":{"level":3}})",
                                                 tester + "false}}", init, session, init, session, tester + "true}}"));
}

TEST_F(Adapters, AttributionDropsATestersEventsOnceTheUserIsKnown) {
    const auto attribution = container.Resolve<IAppsFlyerAnalytics>();
    // Not enough to drop anything by itself: the purchase below still goes out because the user is
    // not initialized yet.
    attribution->SetUserTestStatus(true);
    attribution->PurchaseStatusEvent({"hints", 1.99, "EUR"}, AppsFlyerPurchaseStatus::Completed, "pack");
    attribution->SetUserInitStatus(true);
    attribution->SendEvent("dropped");
    // Bypasses the event check, so it is recorded though the event just before it is not.
    attribution->SetUserId("player");

    EXPECT_THAT(
        Recorded("attribution"),
        ElementsAre(R"("call":"event","name":"af_purchase","data":{"af_revenue":"1.99","af_price":"1.99",)"
                    R"("af_currency":"EUR","af_quantity":"1","af_content_type":"pack","af_content_id":"hints"}})",
                    R"("call":"setUserId","name":"player","data":{}})"));
}

TEST_F(Adapters, AnUnavailableServiceIsLoggedAndFailsNoStart) {
    struct Unavailable : ICrashReporter, TaskOwner {
        Task<DependencyStatus> CheckAndFixDependenciesAsync() override { co_return DependencyStatus::Unavailable; }
        // Fails the test if the manager passes on a user id although the dependencies are
        // unavailable.
        void SetUserId(const std::string&) override { ADD_FAILURE(); }
        void SetCustomKey(const std::string&, const std::string& value) override { key = value; }
        std::string key;
    };
    const auto reporter = std::make_shared<Unavailable>();
    container.Bind<ICrashReporter>().ToInstance(reporter).AsOverride();

    Await(container.Resolve<ICrashlyticsManager>()->Initialize("player"));
    EXPECT_THAT(errors.Take(), ElementsAre("Could not resolve all Firebase dependencies: Unavailable"));
    // Keys still reach the reporter after the failed start, with the values joined by a slash.
    container.Resolve<ICrashlyticsManager>()->SetCustomKey("Popup", {"a", "b"});
    EXPECT_EQ(reporter->key, "a/b");

    Await(container.Resolve<IFirebaseAnalyticsAdapter>()->Initialize("player", true));
    EXPECT_EQ(Recorded("events").at(0), R"("call":"setUserId","name":"player","data":{}})");
}

}  // namespace
}  // namespace quillon
