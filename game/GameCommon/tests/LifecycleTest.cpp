/*
 * Checks time and lifetime: a countdown timer, frame routines tied to a scene node, relayed
 * application events, the session model and the choice of content folder from a launch argument.
 * The tests move a simulated clock and frame loop by hand and compare what listeners recorded, in
 * order. Most of them need a provider to be initialized before the step under test, and the tests
 * built on the full container share its engine, player and error log.
 */
#include "engine/storage/IPreferences.h"
#include "engine/tasks/Waits.h"
#include "game/GameCommon/src/Feature/DlcProfileManager.h"
#include "game/GameCommon/src/Feature/Lifecycle/AppLifecycleEventsProvider.h"
#include "game/GameCommon/src/Feature/Lifecycle/CoroutineProvider.h"
#include "game/GameCommon/src/Feature/Lifecycle/SessionModel.h"
#include "game/GameCommon/src/Infrastructure/Lifecycle/Timer.h"
#include "tests/support/LoopTest.h"
#include "tests/support/ModulesTest.h"

namespace quillon {
namespace {

using testing::ElementsAre;

// Records ticks and timeouts in one list, so their relative order is tested too. The subscriptions
// are declared last and so destroyed first, before the list they write to.
class TimerTest : public LoopTest {
protected:
    TimerTest() {
        listeners +=
            timer->OnTick.Subscribe([this](Seconds left) { heard.push_back(fmt::format("{:.1f}", left.count())); });
        listeners += timer->OnTimeout.Subscribe([this] { heard.emplace_back("timeout"); });
    }

    std::unique_ptr<Timer> timer = std::make_unique<Timer>(0.2s);
    std::vector<std::string> heard;
    Subscriptions listeners;
};

TEST_F(TimerTest, TicksDownPastZero) {
    timer->StartTimer(0s);
    // A zero countdown ticks and times out inside StartTimer, before any frame runs.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("0.0", "timeout"));
    timer->StartTimer(0.5s);
    StepFor(0.5s);
    // With an interval of 0.2 s the ticks fall at 0, 0.2 and 0.4 s. The next, at 0.6 s, shows 0.5
    // - 0.6 = -0.1, and the timeout follows that first value below zero.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("0.5", "0.3", "0.1"));
    StepFor(1s);
    EXPECT_THAT(heard, ElementsAre("-0.1", "timeout"));
}

TEST_F(TimerTest, ACancelledCountdownLeavesTheNextOneAlone) {
    timer->StartTimer(9s);
    Step(3);
    // Restarting cancels the 9 s countdown, which has given just its opening tick. A survivor
    // would add an "8.8" or a second timeout.
    timer->StartTimer(0.3s);
    StepFor(1s);
    EXPECT_THAT(heard, ElementsAre("9.0", "0.3", "0.1", "-0.1", "timeout"));
}

TEST_F(TimerTest, AListenerMayThrowOrDestroyIt) {
    timer->StartTimer(0.1s);
    // Subscribed after StartTimer, because the opening tick is raised at once and would otherwise
    // throw here in the test. The throw at "-0.1" is logged and ends the countdown, so no
    // "timeout" is heard.
    auto listener = timer->OnTick.Subscribe([] { throw std::runtime_error("tick"); });
    StepFor(1s);
    EXPECT_THAT(errors.Take(), ElementsAre("tick"));

    // The throwing listener must go before the restart, whose opening tick would reach it.
    listener.Reset();
    timer->StartTimer(0.1s);
    // Destroys the timer from within its own tick. The countdown must not touch the timer
    // afterwards, so "timeout" is missing again.
    listener = timer->OnTick.Subscribe([this] { timer.reset(); });
    StepFor(1s);
    EXPECT_THAT(heard, ElementsAre("0.1", "-0.1", "0.1", "-0.1"));
}

using LifecycleTest = ModulesTest;

// Counts after each awaited frame, so a start without a step leaves zero. The loop has no exit of
// its own and relies on the token to end it.
Task<> CountFrames(int* frames, CancellationToken token) {
    for (;; ++*frames) co_await NextFrame(token);
}

TEST_F(LifecycleTest, RoutinesRunUntilStoppedOrTheirHostGoes) {
    const auto provider = container.Resolve<CoroutineProvider>();
    int first = 0;
    int second = 0;
    // Before Initialize there is no host, and the start gives an empty result instead of a handle.
    EXPECT_FALSE(provider->StartCoroutine(std::bind_front(CountFrames, &first)));
    provider->Initialize();
    // The host made by Initialize has to survive a change of scene for the starts below to work.
    Await(scene.LoadAsync("Next"));

    const auto handle = provider->StartCoroutine(std::bind_front(CountFrames, &first));
    provider->StartCoroutine(std::bind_front(CountFrames, &second));
    Step(2);
    provider->StopCoroutine(handle.value());
    Step(2);
    // The second routine counts 2 + 2 frames up to here and one more after Destroy, which gives 5
    // however many frames follow. The first stays at the 2 it had when it was stopped.
    root.Find("Coroutine Behaviour")->Destroy();
    Step(9);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 5);
    EXPECT_FALSE(provider->StartCoroutine(std::bind_front(CountFrames, &first)));
}

TEST_F(LifecycleTest, EventsAreRelayedUntilTheQuit) {
    const auto provider = container.Resolve<AppLifecycleEventsProvider>();
    provider->Initialize();
    Await(scene.LoadAsync("Next"));
    std::vector<std::string> heard;
    Subscriptions listeners;
    listeners += provider->OnApplicationFocus.Subscribe([&](bool on) { heard.push_back(fmt::format("focus {}", on)); });
    listeners += provider->OnApplicationPause.Subscribe([&](bool on) { heard.push_back(fmt::format("pause {}", on)); });
    listeners += provider->OnApplicationQuit.Subscribe([&] { heard.emplace_back("quit"); });

    // Losing focus is relayed as two events, the focus first and then the pause with the opposite
    // value. After the quit, regained focus is no longer relayed.
    player.SetFocus(false);
    engine.GetApplication().OnQuit.Raise();
    player.SetFocus(true);
    EXPECT_THAT(heard, ElementsAre("focus false", "pause true", "quit"));
}

TEST_F(LifecycleTest, TheFirstSessionLastsForItsWholeRun) {
    const auto session = container.Resolve<ISessionModel>();
    EXPECT_TRUE(session->IsFirstSession());
    // The running model keeps its answer when the preference changes, while a newly built one
    // reads the stored 1 and answers false.
    container.Resolve<IPreferences>()->SetInt("IsFirstStart", 1);
    EXPECT_TRUE(session->IsFirstSession());
    EXPECT_FALSE(container.Instantiate<SessionModel>()->IsFirstSession());

    player.Clock().Advance(12.5s);
    EXPECT_EQ(session->TimeSinceStartup(), "12.5");
}

TEST_F(LifecycleTest, OnlyAnExactArgumentLeavesProductionContentAndAnyOtherIsNamed) {
    // Answers for one key, with a value that the test swaps between cases.
    struct Link final : IDebugMode {
        Arguments GetDebugModeArguments() override { return {}; }
        bool SometimeWasStartedFromDebugDeeplink() override { return false; }
        void RememberUserAsTester() override {}
        std::optional<std::string> GetDebugModeArgument(const std::string& key) override {
            return key == "dlc_profile" ? profile : std::nullopt;
        }
        std::optional<std::string> profile;
    };
    const auto link = std::make_shared<Link>();
    struct Case {
        std::optional<std::string> argument;
        std::string folder;
        bool named = false;
    };
    // Matching is exact, so "Dev" falls back to production and is reported. An empty argument is
    // reported as well, but an absent one is a normal launch and leaves no error.
    const Case cases[]{
        {"dev", "dev"}, {"Dev", "prod", true}, {"preprod", "preprod"}, {"", "prod", true}, {std::nullopt, "prod"}};
    for (const auto& [argument, folder, named] : cases) {
        SCOPED_TRACE(argument.value_or("none"));
        link->profile = argument;
        // A new manager per case reads the changed argument; the folder it picks is then seen
        // through the path provider.
        container.Instantiate<DlcProfileManager>(link)->Initialize();
        EXPECT_EQ(container.Resolve<RemoteLoadPathProvider>()->CdnUrl(),
                  "https://storage.quillon.invalid/dlc-" + folder + "/" + engine.GetApplication().Identifier());
        // Taking the lines also empties the log, so one case's error can't show up in the next.
        const auto lines = errors.Take();
        if (named) {
            EXPECT_THAT(lines, ElementsAre(fmt::format(R"(The launch link's "dlc_profile" is ignored: "{}" is not )"
                                                       R"("dev" or "preprod"; production is used instead)",
                                                       *argument)));
        } else {
            EXPECT_THAT(lines, testing::IsEmpty());
        }
    }
}

}  // namespace

}  // namespace quillon
