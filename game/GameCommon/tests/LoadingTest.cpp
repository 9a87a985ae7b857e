/*
 * Tests the loading curtain, the input blocker and the network spinner on a simulated window. One
 * full-window button screen stands for each of three routes, and its taps go into a list shared by
 * presenters and fixture, so a test can tell which window a tap reached. Curtain requests return
 * at once and play out over later frames, so tests step the clock before they look at windows,
 * pixels or errors.
 */
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/CanvasScaler.h"
#include "engine/ui/graphics/FullWindow.h"
#include "engine/ui/graphics/Image.h"
#include "game/GameCommon/src/Feature/Loading/LoadingPopupPresenter.h"
#include "game/GameCommon/src/Infrastructure/Loading/ILoadingPopupService.h"
#include "game/GameCommon/src/Infrastructure/Loading/INetworkLoadingIndicator.h"
#include "game/GameCommon/src/Infrastructure/Loading/StoreLoadingIndicatorView.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/Theme/Theme.h"
#include "tests/support/ModulesTest.h"
#include "tests/support/fakes/FakeAudioManager.h"

namespace quillon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Route Home = Route::Scene("Home");
constexpr Route Level = Route::Scene("Level");
constexpr Route Welcome = Route::Popup("Welcome");

class ScreenView : public Component, public IPopupView<> {};

/// One button as large as the window.
Handle<ScreenView> BuildScreen(Node& root) {
    root.Add<FullWindow>();
    root.Add<Image>();
    root.Add<Button>();
    return root.Add<ScreenView>();
}

// Shared by all screen presenters, so taps from different windows land in one list in the order
// they came.
struct Taps {
    std::vector<std::string> on;
};

// Serves all three routes. The colour comes from the route's parameters and the recorded name from
// the current window, so the class holds nothing specific to a route.
class ScreenPresenter : public PopupPresenter<ScreenView> {
public:
    ScreenPresenter(std::shared_ptr<IPopupsViewsSpawner> spawner, std::shared_ptr<Taps> taps)
        : PopupPresenter(std::move(spawner)), taps_(std::move(taps)) {}

private:
    std::string PopupViewPrefabKey() const override { return "Test/Screen"; }

    void AfterSpawn() override {
        Node& node = PopupView()->GetNode();
        // Several tests pass no colour, and the screen must still open for them.
        node.Get<Image>()->SetColor(GetRouteParameter<Color>("Color"));
        click_ = node.Get<Button>()->OnClick.Subscribe([this] { taps_->on.push_back(CurrentWindowName()); });
    }

    std::shared_ptr<Taps> taps_;
    Subscription click_;
};

class LoadingTest : public ModulesTest {
protected:
    // Replaces the audio manager to record sounds and registers the screen before any test
    // navigates.
    LoadingTest() {
        container.Bind<IAudioManager>().ToInstance(audio).AsOverride();
        container.Bind<Taps>().ToInstance(taps);
        container.Resolve<TemplateLibrary>()->Register("Test/Screen", BuildScreen);
        for (const Route route : {Home, Level, Welcome}) {
            // The route's text is the id under which its presenter is found.
            container.Bind<INavigationRoutePresenter>().To<ScreenPresenter>().WithId(route.ToString());
        }
    }

    ILoadingPopupService& Curtain() { return *container.Resolve<ILoadingPopupService>(); }
    IInteractableUI& Blocker() { return *container.Resolve<IInteractableUI>(); }
    // The caller holds the returned source and ends the wait by a result, an exception or a
    // cancellation.
    CompletionSource<> Wait() {
        return container.Resolve<INetworkLoadingIndicator>()->RequestLoadingShowing("Test", PopupLayer::Normal);
    }

    Handle<Node> CurtainNode() const { return root.Find("[Top] Popups layer/LevelLoadingPopup"); }
    // Counts every popup view below the root, this file's screens included, so it gives the number
    // of spinners just while no other window is open.
    int SpinnerCount() const { return static_cast<int>(root.GetAllInChildren<IPopupView<>>().size()); }
    ScreenMatchMode TopMatchMode() const { return root.Find("[Top] Popups layer")->Get<CanvasScaler>()->MatchMode(); }
    // Five units inside the window's corner. The screens' buttons fill the window, so this tap
    // arrives unless something covers or blocks it.
    void TapCorner() { Tap(scene.GetViewport().WindowRect().min + Vec2(5)); }

    std::shared_ptr<FakeAudioManager> audio = std::make_shared<FakeAudioManager>();
    std::shared_ptr<Taps> taps = std::make_shared<Taps>();
};

TEST_F(LoadingTest, TheCurtainHidesAChangeOfSceneInAllOfAWideWindow) {
    Resize({1280, 720});
    Await(Navigator().Navigate(Home, {.parameters = {{"Color", Color::Black}}}));
    Bitmap beforeTheChange;
    // The callback runs just before the scene changes and captures the lowered curtain. It holds
    // the bitmap by reference, so the bitmap must live until then.
    Curtain().StartDownloadScene(Level, {{"Color", Color::Hex(0xFF00FF)}}, [&] { beforeTheChange = player.Capture(); });
    // Waits for the new scene, for 60 frames at most so that a failure can't hang the test.
    for (int frame = 0; frame < 60 && Navigator().GetCurrentWindow() != Level; ++frame) Step();
    Step(3);

    EXPECT_THAT(Windows(), ElementsAre("Level Loading Popup", "Level"));
    // Home is black and Level magenta, so an uncovered strip at the side of the wide window would
    // make the pictures differ.
    EXPECT_TRUE(player.Capture() == beforeTheChange);
    Screenshot("curtain-wide");
    StepFor(1s);
    EXPECT_EQ(player.Capture().At({3, 3}), (Pixel{255, 0, 255, 255}));
}

TEST_F(LoadingTest, NoTapGetsThroughUntilTheCurtainIsGone) {
    Resize({1280, 720});
    Await(Navigator().Navigate(Home));
    int closings = 0;
    const auto listener = Curtain().OnClose.Subscribe([&] { ++closings; });

    Curtain().StartDownloadScene(Level, {});
    // The popup layer scales differently while the curtain is open and must return to Expand
    // afterwards, as checked below.
    EXPECT_EQ(TopMatchMode(), ScreenMatchMode::MatchWidthOrHeight);
    // Keeps tapping through the whole run of the curtain, across the change of scene, until it
    // reports its closing. Any gap in the blocking would record a tap on Home or Level.
    for (int tap = 0; tap < 60 && closings == 0; ++tap) TapCorner();
    EXPECT_THAT(taps->on, IsEmpty());

    TapCorner();
    EXPECT_THAT(taps->on, ElementsAre("Level"));
    EXPECT_THAT(Windows(), ElementsAre("Level"));
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(TopMatchMode(), ScreenMatchMode::Expand);
    // The blocker's value reads the other way round from its name: true means that taps are
    // blocked.
    EXPECT_FALSE(Blocker().IsInteractable());
    EXPECT_THAT(audio->sounds, ElementsAre("Audio/qn-tile-transition"));
    EXPECT_THAT(Recorded("product"), Contains(HasSubstr("loading screen shown")).Times(1));
}

TEST_F(LoadingTest, TheCurtainStaysDownForItsWaitRoute) {
    theme::Backdrop(root);
    // Given a second route, the curtain waits for that window rather than for Level, so it is
    // still down after five seconds.
    Curtain().StartDownloadScene(Level, Welcome, {{"Color", Color::Clear}});
    StepFor(5s);
    ASSERT_TRUE(CurtainNode());
    Screenshot("curtain-down");

    Await(Navigator().Navigate(Welcome, {.parameters = {{"Color", Color::Clear}}}));
    // The pictures are taken 0.28 s and 0.56 s after Welcome opened, part of the way through the
    // lifting.
    for (const auto* name : {"curtain-lifting-1", "curtain-lifting-2"}) {
        StepFor(0.28s);
        Screenshot(name);
    }
    StepFor(0.5s);
    EXPECT_THAT(Windows(), ElementsAre("Level", "Welcome"));
}

TEST_F(LoadingTest, AFailedActionStillLiftsTheCurtainAndASecondRequestIsSkipped) {
    Curtain().StartDownload([] { throw std::runtime_error("action"); });
    Curtain().StartDownloadScene(Level, {});
    StepFor(1.5s);
    // The refusal is logged first, as it happens during the second call, while the first action
    // runs later under the curtain. Level never opens, and the curtain still goes.
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("already was opened"), HasSubstr("action")));
    EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(LoadingTest, ACurtainThatFailsToOpenReleasesTheBlocker) {
    // Fails whichever way the popup is asked for, so the curtain can't appear.
    struct Broken final : IPopupsViewsSpawner {
        Task<Handle<Component>> SpawnByKey(std::string, PopupLayer, CancellationToken) override {
            throw std::runtime_error("no curtain");
        }
        Task<Handle<Component>> Spawn(Template<Component>, PopupLayer, CancellationToken) override {
            throw std::runtime_error("no curtain");
        }
    };
    container.Bind<INavigationRoutePresenter>()
        .ToInstance(container.Instantiate<LoadingPopupPresenter>(std::make_shared<Broken>()))
        .WithId(NavigationRoutes::LevelLoadingPopup.ToString())
        .AsOverride();
    Await(Navigator().Navigate(Home));

    Curtain().StartDownloadScene(Level, {});
    StepFor(0.2s);
    TapCorner();
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("no curtain")));
    // The tap reaches Home, so the blocker was released and the scene was not changed.
    EXPECT_THAT(taps->on, ElementsAre("Home"));
    EXPECT_FALSE(Blocker().IsInteractable());
}

TEST_F(LoadingTest, CurtainsLeaveNothingBehind) {
    // Gives the counts of nodes, tasks, frame callbacks and close listeners after one complete
    // change. 1.2 s must cover the whole curtain, or a running animation would be counted.
    const auto changeScene = [&](int round) {
        Curtain().StartDownloadScene(round % 2 == 0 ? Level : Home, {});
        StepFor(1.2s);
        return std::tuple(scene.NodeCount(), loop.TaskCount(), loop.PollCount(FramePhase::Update),
                          loop.PollCount(FramePhase::Motion), Navigator().OnCloseWindowHandler.ListenerCount());
    };
    // The first change sets the baseline, because it may create things that are kept. Nine more,
    // going to Home and Level in turn, must add nothing.
    const auto afterOne = changeScene(0);
    for (int round = 1; round < 10; ++round) EXPECT_EQ(changeScene(round), afterOne);
}

TEST_F(LoadingTest, OneReleaseEndsAnyNumberOfBlockings) {
    Await(Navigator().Navigate(Home));
    Await(Blocker().SetInteractable(true));
    // Blocking isn't counted: two requests are undone by the single release below.
    Await(Blocker().SetInteractable(true));
    TapCorner();
    EXPECT_THAT(taps->on, IsEmpty());

    Await(Blocker().SetInteractable(false));
    Step();
    TapCorner();
    EXPECT_THAT(taps->on, ElementsAre("Home"));
}

TEST_F(LoadingTest, TheEmptySceneLeavesOnlyWhatIsKept) {
    const auto stray = root.AddChild("Stray");
    Await(Navigator().Navigate(Home));
    Await(Navigator().Navigate(NavigationRoutes::EmptyScene));
    // The stray node's handle turns false once the node is gone, while the popup layer outlives
    // the scene.
    Step();
    EXPECT_FALSE(stray);
    EXPECT_TRUE(root.Find("[Top] Popups layer"));
}

TEST_F(LoadingTest, OneSpinnerServesAllWaitsAndGoesWithTheLastThoughThatFails) {
    theme::Backdrop(root);
    BuildStoreLoadingIndicator(*root.AddChild("Ring", {.size = {120, 120}, .offset = {0, -400}}));
    const auto first = Wait();
    const auto second = Wait();
    StepFor(0.8s);
    // One wait is still open, so the spinner must stay.
    first.SetResult();
    Step();
    EXPECT_EQ(SpinnerCount(), 1);
    Screenshot("spinner");

    // A failed wait counts as ended too: the spinner goes and the failure is logged.
    second.SetException(std::make_exception_ptr(std::runtime_error("offline")));
    Step();
    EXPECT_EQ(SpinnerCount(), 0);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("offline")));
}

TEST_F(LoadingTest, AWaitThatEndsDuringTheSpawnLeavesNoSpinner) {
    // The wait ends before the spinner has been spawned, which must neither leave one on screen
    // nor stop the next wait from getting its own.
    Wait().SetCancelled();
    StepFor(0.2s);
    EXPECT_EQ(SpinnerCount(), 0);

    const auto next = Wait();
    StepFor(0.2s);
    EXPECT_EQ(SpinnerCount(), 1);
}

}  // namespace

}  // namespace quillon
