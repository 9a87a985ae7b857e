/*
 * Opens and closes windows through the navigator, then checks the window list, the waiters'
 * answers, the events, the reported errors and the nodes left in the scene. One presenter serves
 * all five routes, scenes and popups alike, and a "Fault" route parameter picks which of its hooks
 * misbehaves. Tests move time on by stepping frames, so an opening or closing can be caught
 * halfway.
 */
#include "engine/scene/TemplateLibrary.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/graphics/Canvas.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"
#include "game/Theme/Theme.h"
#include "tests/support/ModulesTest.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Route Home = Route::Scene("Home");
constexpr Route Level = Route::Scene("Level");
constexpr Route Question = Route::Popup("Question");
constexpr Route Notice = Route::Popup("Notice");
constexpr Route Overlay = Route::Popup("Overlay");

class TestView : public Component, public IPopupView<> {
public:
    explicit TestView(theme::PopupParts popup) : parts(std::move(popup)) {}
    theme::PopupParts parts;
};

// The view sits on the template's root node, the one that AfterSpawn renames, so `ViewOf` can find
// the node by path and read the view from it.
Handle<TestView> BuildTestView(Node& root) {
    return root.Add<TestView>(theme::Popup(root, {.title = "Test"}));
}

/// Answers true on its close button. Its parameters make it misbehave.
class TestPresenter : public PopupPresenter<TestView> {
public:
    explicit TestPresenter(std::shared_ptr<IPopupsViewsSpawner> spawner) : PopupPresenter(std::move(spawner)) {}

private:
    bool Asked(std::string_view fault) const { return GetRouteParameter<std::string>("Fault") == fault; }

    // No template is registered as "Nowhere", so asking for it makes the spawn fail.
    std::string PopupViewPrefabKey() const override { return Asked("no template") ? "Nowhere" : "Test/View"; }

    // Naming the node after the window is what lets `ViewOf` find it. The button closes with true,
    // the answer a `bool` waiter gets; "close at once" closes with no answer while the window is
    // still opening.
    void AfterSpawn() override {
        PopupView()->GetNode().SetName(CurrentWindowName());
        click_ = PopupView()->parts.closeButton->OnClick.Subscribe([this] { Close(true); });
        if (Asked("close at once")) Close();
    }

    // Counts before any fault, so a closing that throws is counted too. As a coroutine it passes
    // its exception on through the task, while `OnClose` has no co_await and throws straight out
    // of the call.
    Task<> BeforeClose() override {
        ++closings;
        if (Asked("throw on closing")) throw std::runtime_error("before close");
        if (Asked("close slowly")) co_await Delay(1s);
    }

    Task<> OnClose() override {
        if (Asked("throw on closing")) throw std::runtime_error("on close");
        return PopupPresenter::OnClose();
    }

    Subscription click_;

public:
    /// By every presenter of the test.
    static inline int closings = 0;
};

// `RouteValue` stores the C string as a `std::string`, which is the exact type that `Asked` has to
// read back.
NavigateOptions With(const char* fault) {
    return {.parameters = {{"Fault", fault}}};
}

class NavigationTest : public ModulesTest {
protected:
    NavigationTest() {
        container.Resolve<TemplateLibrary>()->Register("Test/View", BuildTestView);
        container.Bind<TestPresenter>().ToSelf();
        for (const Route route : {Home, Level, Question, Notice, Overlay}) {
            BindRoute<TestPresenter>(container, route, [](Container& own) -> Container& { return own; });
        }
    }

    // Searches the Normal layer alone, so a window opened on Top is not found here. The handle
    // tests false when there is no such view.
    Handle<Node> ViewOf(Route route) const { return root.Find("[Normal] Popups layer/" + std::string(route.Path)); }

    // Callers may not have awaited the opening, so time has to pass before the view is there to be
    // dereferenced.
    void TapClose(Route route) {
        StepFor(0.5s);
        Tap(ViewOf(route)->Get<TestView>()->parts.closeButton->GetNode());
    }
};

TEST_F(NavigationTest, ASceneClosesEveryWindowThatIsNotKept) {
    Await(Navigator().Navigate(Home));
    Await(Navigator().Navigate(Overlay, {.popupLayer = PopupLayer::Top, .dontDestroyOnSceneLoad = true}));
    Await(Navigator().Navigate(Notice, With("close slowly")));
    std::vector<Route> closed;
    const auto listener = Navigator().OnCloseWindowHandler.Subscribe([&](Route route) { closed.push_back(route); });

    Await(Navigator().Navigate(Level));
    // Notice is still inside its one-second delay, so it stays listed and counts as the previous
    // window, while Home has already gone. The 1.1 seconds below outlast that delay.
    EXPECT_THAT(Windows(), ElementsAre("Overlay", "Notice", "Level"));
    EXPECT_EQ(Navigator().GetPreviousWindow(), "Notice");
    StepFor(1.1s);
    EXPECT_THAT(closed, ElementsAre(Home, Notice));
    EXPECT_FALSE(ViewOf(Home) || ViewOf(Notice));
    EXPECT_EQ(root.Find("[Top] Popups layer/Overlay")->Parent()->Get<Canvas>()->SortingOrder(), 1000);
    EXPECT_EQ(Recorded("crashes").back(), R"("call":"setCustomKey","name":"Scene","data":{"value":"Level"}})");
}

// The second request reports an error and opens nothing, yet its task stays pending until the
// window closes. It then ends with false, while the first waiter gets the button's true.
TEST_F(NavigationTest, AResponseReachesTheWaiterAndNotOneWhoCameLate) {
    const auto first = Navigator().NavigateAndWaitForClose<bool>(Question);
    const auto late = Navigator().NavigateAndWaitForClose<bool>(Question);
    EXPECT_THAT(errors.Take(), ElementsAre("[Popup] Question already was opened! New spawning skipped."));
    EXPECT_FALSE(late.IsDone());

    TapClose(Question);
    EXPECT_TRUE(first.Result());
    EXPECT_FALSE(late.Result());
}

// The first navigation is left running, so the second starts before it is done. Question must
// still end up below Notice.
TEST_F(NavigationTest, SpawnsThatOverlapTheFirstOneWaitForTheLayers) {
    Navigator().Navigate(Question).Detach();
    Await(Navigator().Navigate(Notice));
    EXPECT_LT(ViewOf(Question)->SiblingIndex(), ViewOf(Notice)->SiblingIndex());
}

// Both a missing template and an unbound route end the waiter with false instead of leaving it
// pending. Question then opens normally, so the failed attempt did not leave its route marked as
// open.
TEST_F(NavigationTest, AFailedOpeningEndsItsWaiterAndFreesItsRoute) {
    EXPECT_FALSE(Await(Navigator().NavigateAndWaitForClose<bool>(Question, With("no template"))));
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Can't found asset Nowhere"), HasSubstr("Nowhere")));
    EXPECT_FALSE(Await(Navigator().NavigateAndWaitForClose<bool>(Route::Popup("Unbound"))));
    EXPECT_THAT(errors.Take(), ElementsAre("Route worker not found for route [Popup] Unbound"));

    Await(Navigator().Navigate(Question));
    EXPECT_THAT(Windows(), ElementsAre("Question"));
}

// Covers a close from outside before the view exists, and one from the presenter's own AfterSpawn.
// The listener fails the test on any announcement.
TEST_F(NavigationTest, AWindowThatClosesWhileOpeningIsNotAnnouncedAndLeavesNoView) {
    const auto listener = Navigator().OnOpenWindowHandler.Subscribe([] { ADD_FAILURE(); });
    const auto beforeItsView = Navigator().Navigate(Notice);
    EXPECT_TRUE(Navigator().TryToClose(Notice));
    Await(beforeItsView);
    Await(Navigator().Navigate(Question, With("close at once")));
    Step();
    EXPECT_THAT(Windows(), IsEmpty());
    EXPECT_EQ(root.Find("[Normal] Popups layer")->ChildCount(), 0);
}

TEST_F(NavigationTest, AWaiterThatReopensItsRouteAtOnceStaysOnTheHistory) {
    // The navigator is a parameter, not a capture: parameters are copied into the coroutine's
    // frame, while captures would die with the temporary lambda at its first suspension.
    [](INavigation* navigation) -> Task<> {
        co_await navigation->NavigateAndWaitForClose(Question);
        co_await navigation->Navigate(Question);
    }(&Navigator())
                                       .Detach();
    TapClose(Question);
    EXPECT_THAT(Windows(), ElementsAre("Question"));
    // Opening a scene closes the windows on the history, so Question disappears here only if its
    // reopening was recorded and not erased by the end of the first closing.
    Await(Navigator().Navigate(Home));
    EXPECT_THAT(Windows(), ElementsAre("Home"));
}

TEST_F(NavigationTest, ClosingHooksThatThrowStillRemoveTheWindow) {
    const auto answer = Navigator().NavigateAndWaitForClose<bool>(Question, With("throw on closing"));
    TapClose(Question);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("before close"), HasSubstr("on close")));
    EXPECT_TRUE(answer.Result());
    EXPECT_FALSE(ViewOf(Question));
}

// The second close arrives during the delay and is accepted, but must neither run the hooks again
// nor replace the answer. The counter is shared by all presenters, so it is reset first.
TEST_F(NavigationTest, AWindowThatIsClosedAgainWhileItClosesClosesOnce) {
    TestPresenter::closings = 0;
    const auto answer = Navigator().NavigateAndWaitForClose<bool>(Question, With("close slowly"));
    TapClose(Question);
    EXPECT_TRUE(Navigator().TryToClose(Question));
    EXPECT_TRUE(Await(answer));
    StepFor(1.5s);
    EXPECT_EQ(TestPresenter::closings, 1);
    EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(NavigationTest, AThousandRoundsLeaveNothingBehind) {
    // Raises the click directly, so a round needs four frames and not the half second of
    // `TapClose`.
    const auto round = [&] {
        const auto answer = Navigator().NavigateAndWaitForClose(Question);
        Step(4);
        ViewOf(Question)->Get<TestView>()->parts.closeButton->OnClick.Raise();
        Await(answer);
    };
    const auto census = [&] {
        Step(5);
        return std::vector{scene.NodeCount(),
                           loop.TaskCount(),
                           loop.PollCount(FramePhase::Motion),
                           loop.PollCount(FramePhase::Update),
                           scene.OnLayout.ListenerCount(),
                           scene.OnViewportChanged.ListenerCount(),
                           Navigator().OnOpenWindowHandler.ListenerCount(),
                           Navigator().OnCloseWindowHandler.ListenerCount()};
    };
    // One round runs before the baseline, so that whatever is made once and kept, such as the
    // popup layer, is already counted. A leak of one node per round would then show as 1000 extra.
    round();
    const auto before = census();
    for (int i = 0; i < 1000; ++i) round();
    EXPECT_EQ(census(), before);
}

}  // namespace
}  // namespace quillon
