/*
 * Checks how the services deal with what lies outside the game: sign-in, launch links, title data,
 * server time, reachability and attribution. Tests launch the game, lose requests by name or
 * rewrite answers, step virtual time, and then compare events, logs, request counts and records.
 * Options changed in a test take effect at the next Relaunch() or Restart(). Logged errors have to
 * be taken within the test, or the fixture's teardown fails it.
 */
#include "engine/core/formats/DateFormats.h"
#include "engine/storage/DiskFileSystem.h"
#include "game/GameCommon/src/Infrastructure/Connection/IInternetConnectionChecker.h"
#include "game/GameCommon/src/Infrastructure/Lifecycle/IAppLifecycleEventsProvider.h"
#include "game/UserProfile/src/Infrastructure/Attribution/AppsFlyerWrapper.h"
#include "game/UserProfile/src/Infrastructure/Backend/IPlayFabConnectionChecker.h"
#include "game/UserProfile/src/Infrastructure/Backend/ITitleData.h"
#include "game/UserProfile/src/Infrastructure/Backend/PlayFabAuthModule.h"
#include "game/UserProfile/src/Infrastructure/IUnbiasedTime.h"
#include "game/UserProfile/tests/Launch.h"

namespace quillon {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

class OutsideWorldTest : public LaunchTest {
protected:
    /// What attribution has been told since the last call.
    std::string TakeAttributionRecords() const {
        // The records are read from disk and then removed, so that the next call returns just what
        // was added since. A file that does not exist reads as empty text.
        game->player.Step(2);
        DiskFileSystem disk;
        const Path file = folder / "records/attribution.jsonl";
        std::string text = disk.Read(file).value_or("");
        disk.Remove(file);
        return text;
    }

    /// The time host is that far ahead of the device.
    void SkewServerTime(std::chrono::hours ahead) const {
        // The date is worked out for each answer as it passes, so it moves with the device's
        // clock. Heal() clears only the rule and leaves this rewrite in place.
        game->network->rewrite = [this, ahead](const std::string&, HttpResponse& response) {
            response.headers.Set("Date", FormatHttpDate(game->Get<IClock>().UtcNow() + ahead));
        };
    }
    std::chrono::hours TrustedTimeAhead() const {
        // Rounding to whole hours hides the seconds that pass during a run and the whole-second
        // precision of an HTTP date.
        return std::chrono::round<std::chrono::hours>(game->Get<IUnbiasedTime>().UtcNow() -
                                                      game->Get<IClock>().UtcNow());
    }
    void RegainFocus() const {
        game->Get<IAppLifecycleEventsProvider>().OnApplicationFocus.Raise(true);
        // Raising the event only begins the sync; these frames let its request be answered or
        // lost.
        game->StepFor(0.2s);
    }
};

TEST_F(OutsideWorldTest, TheSignInTriesForEverAndComplainsFromTheFourthFailure) {
    Relaunch().network->Fail("Login");
    auto& auth = game->Get<PlayFabAuthModule>();
    int complaints = 0;
    const Subscription failed = auth.OnLoginFailed.Subscribe([&] { ++complaints; });
    auth.Initialize();
    // A repeated call must not add complaints of its own: the counts below are those of a single
    // series of attempts.
    auth.Initialize();
    game->StepFor(5s);
    EXPECT_EQ(complaints, 0);
    game->StepFor(4s);
    // None by 5 seconds and two by 9: the fourth and the fifth failure.
    EXPECT_EQ(complaints, 2);
    EXPECT_THAT(errors.Take(), Contains("Error: Maximum login attempts reached (5)."));

    game->network->Heal();
    game->StepFor(2s);
    EXPECT_TRUE(auth.IsAuthorized());
}

TEST_F(OutsideWorldTest, OnlyANewAccountRegistersAndItsSecretsAreNeverLogged) {
    // Declared before the launch, so it catches the lines of the sign-in itself, at a level where
    // the details would show.
    log::Capture lines(log::Level::Info);
    Restart();
    game->ChangeHints(+1);
    game->Sync();
    const LoginResult first = game->Get<PlayFabAuthModule>().RequireLogin();
    const auto logged = lines.Take();
    EXPECT_THAT(logged, Contains(HasSubstr("Login success!")));
    EXPECT_THAT(logged, Each(Not(testing::AnyOf(HasSubstr(first.request.customId), HasSubstr(first.entityToken)))));
    EXPECT_THAT(TakeAttributionRecords(), HasSubstr("af_complete_registration"));

    // The same data folder leads to the same account, so registration is not recorded again.
    Restart();
    EXPECT_EQ(game->Profile().UserId(), first.playerId);
    EXPECT_THAT(TakeAttributionRecords(), Not(HasSubstr("af_complete_registration")));

    // Either argument must lead to another account than the device's own.
    for (const std::string argument : {"LoginId=tester", "environment=BEEF1"}) {
        options.application.launchLink = "quillon://debugTools?" + argument;
        Restart();
        EXPECT_NE(game->Profile().UserId(), first.playerId) << argument;
    }
}

TEST_F(OutsideWorldTest, ALinksIdThatTheBackendWouldRefuseIsNamedAndIgnored) {
    Restart();
    const std::string player = *game->Profile().UserId();
    // One byte over the limit of 256.
    const std::string tooLong(257, 'x');
    // A sign-in id is shown no more than the device's.
    const std::pair<std::string, std::string> cases[]{
        {"LoginId=" + tooLong, R"("LoginId" is ignored: "xxxx****" is not an id of up to 256 bytes; the device's id)"},
        {"environment=" + tooLong,
         R"("environment" is ignored: ")" + tooLong.substr(0, 64) + R"("... is not a title id)"},
        {"environment=", R"("environment" is ignored: "" is not a title id of 1 to 256 bytes; the production title)"},
    };
    // The expected line differs by argument: the sign-in id appears as four characters and a mask,
    // while the title id is cut to its first 64 characters. ElementsAre also demands that nothing
    // else was logged as an error.
    for (const auto& [argument, line] : cases) {
        options.application.launchLink = "quillon://debugTools?" + argument;
        Restart();
        EXPECT_EQ(game->Profile().UserId(), player) << line;
        EXPECT_THAT(errors.Take(), ElementsAre(StartsWith("The launch link's " + line)));
    }
    // An empty sign-in id also leaves the device's account in use, but without an error; the
    // teardown would fail on one.
    options.application.launchLink = "quillon://debugTools?LoginId=";
    Restart();
    EXPECT_EQ(game->Profile().UserId(), player);
}

TEST_F(OutsideWorldTest, TitleDataIsFetchedUntilItHasCome) {
    Relaunch().SignIn();
    const auto ask = [&] { return game->Get<ITitleData>().GetTitleDataAsync({"minimumClientVersion", "other"}); };
    game->network->Fail("GetTitleData");
    // A lost request gives an empty answer and one error, and must not be remembered as the
    // result.
    EXPECT_THAT(game->Await(ask()), IsEmpty());
    EXPECT_THAT(errors.Take(), SizeIs(1));

    game->network->Heal();
    // Both questions are asked before either is awaited, so they have to share one request.
    // "other" is simply absent from the answer, as the title has no such key.
    for (const auto& answer : {ask(), ask()})
        EXPECT_THAT(game->Await(answer), ElementsAre(Key("minimumClientVersion")));
    game->Await(ask());
    // The lost request and one that was answered; the three later questions cost a single request
    // between them.
    EXPECT_THAT(game->network->Requests("GetTitleData"), SizeIs(2));
}

TEST_F(OutsideWorldTest, TheTrustedClockFollowsTheServerAndBoundsLocalTime) {
    options.headless = Engine::Headless{.now = std::chrono::sys_days(2026y / 3 / 7), .zoneOffset = 2h};
    Relaunch().SignIn();
    auto& time = game->Get<IUnbiasedTime>();
    // How far local time runs ahead of trusted UTC, which need not be the device's zone offset.
    const auto localOffset = [&] { return time.LocalNow().time_since_epoch() - time.UtcNow().time_since_epoch(); };
    EXPECT_EQ(TrustedTimeAhead(), 0h);
    EXPECT_EQ(localOffset(), 2h);

    SkewServerTime(-20h);
    RegainFocus();
    EXPECT_EQ(TrustedTimeAhead(), -20h);
    // The device's local clock is now 20 + 2 = 22 hours ahead of trusted UTC, but LocalNow() goes
    // no further than 12 hours from it.
    EXPECT_EQ(localOffset(), 12h);
}

TEST_F(OutsideWorldTest, AFailedSyncKeepsTheLastGoodOffset) {
    Relaunch().network->Fail("time");
    std::vector<bool> outcomes;
    const Subscription synced =
        game->Get<IUnbiasedTime>().OnTimeSyncUpdated.Subscribe([&](bool answered) { outcomes.push_back(answered); });
    RegainFocus();
    // SignIn() waits for Inited(), so the clock has to count as ready even after a failed sync; it
    // then runs on the device's time. This and the focus event before it give one failed outcome
    // between them.
    game->SignIn();
    EXPECT_EQ(TrustedTimeAhead(), 0h);

    game->network->Heal();
    SkewServerTime(3h);
    RegainFocus();
    // The failed sync after this jump must leave the offset at 3 hours, which shows that an offset
    // is kept and not a fixed server time.
    game->Get<VirtualClock>().Advance(5h);
    game->network->Fail("time");
    RegainFocus();
    EXPECT_EQ(TrustedTimeAhead(), 3h);
    EXPECT_THAT(outcomes, ElementsAre(false, true, false));
    EXPECT_THAT(errors.Take(), SizeIs(2));
}

TEST_F(OutsideWorldTest, OnlyAChangeOfReachabilityIsAnnounced) {
    auto& checker = Relaunch().Get<IInternetConnectionChecker>();
    std::vector<bool> changes;
    const Subscription changed = checker.InternetStateChanged.Subscribe([&](bool up) { changes.push_back(up); });
    // The checker's interface has no Initialize(); the reference cast throws std::bad_cast if the
    // object does not implement IInitializable.
    dynamic_cast<IInitializable&>(checker).Initialize();
    // Several seconds of good connection announce nothing, as being reachable is the starting
    // state.
    game->StepFor(4s);
    game->network->Fail("ping");
    game->StepFor(10s);
    // With the connection known to be down, the answer is false at once and no GetTime request is
    // made.
    EXPECT_FALSE(game->Await(game->Get<IPlayFabConnectionChecker>().PingPlayFabWithServerTime()));
    EXPECT_THAT(game->network->Requests("GetTime"), IsEmpty());
    game->network->Heal();
    game->StepFor(4s);
    // Ten seconds of failing pings are one change, not one for each ping.
    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(OutsideWorldTest, ARetriedCheckWaitsAfterEachFailure) {
    auto& checker = Relaunch().Get<IInternetConnectionChecker>();
    game->network->Fail("ping");
    EXPECT_FALSE(game->Await(checker.CheckConnectionWithinSomePeriodAsync({}, 3, 2s)));
    // Three failures with a wait of 2 seconds after each, the last included, make 6 seconds, and
    // the lost requests add a few frames. Waiting only between attempts would give about 4.
    EXPECT_NEAR(game->Get<IClock>().Monotonic().count(), 6.1, 0.1);

    CancellationSource cancellation;
    const auto cancelled = checker.CheckConnectionWithinSomePeriodAsync(cancellation.Token(), 3, 2s);
    const auto patient = checker.CheckConnectionWithinSomePeriodAsync({}, 3, 2s);
    game->StepFor(1s);
    // Both checks have failed once and are waiting here. The cancelled one ends with false instead
    // of throwing, while the other uses a later attempt and succeeds.
    cancellation.Cancel();
    game->network->Heal();
    EXPECT_FALSE(game->Await(cancelled));
    EXPECT_TRUE(game->Await(patient));
}

TEST_F(OutsideWorldTest, AttributionStartsOnceAndPassesOnAMediaSource) {
    for (const std::string source : {"", "poster"}) {
        // Doubled braces are fmt's escape for one, so "poster" gives {"local": {"mediaSource":
        // "poster"}}.
        options.settings = Settings::Parse(fmt::format(R"({{"local": {{"mediaSource": "{}"}}}})", source));
        auto& wrapper = Relaunch().Get<AppsFlyerWrapper>();
        int received = 0;
        const Subscription subscription = wrapper.OnMediaSourceReceived.Subscribe([&] { ++received; });
        game->Await(wrapper.Initialize({}));
        // The second call must not announce the source again: received stays at 1, or at 0 when
        // the source is empty.
        game->Await(wrapper.Initialize({}));
        game->Await(game->engine.GetScene().LoadAsync("Next"));
        game->StepFor(0.1s);

        EXPECT_EQ(wrapper.CachedMediaSource(), source);
        EXPECT_EQ(received, source.empty() ? 0 : 1);
        EXPECT_THAT(TakeAttributionRecords(), HasSubstr("af_login"));
    }
}

}  // namespace
}  // namespace quillon
