
/*
 * Tests the lobby's tutorial: the stored step it starts from, the pointing hand, the texts that
 * taps move on, and the hand that appears when the player is idle. Begin stores the step, if one
 * is given, and then initialises the global service, while the idle hand's test sets up its own
 * pointer service instead. The tests move time by hand and look at the hands found under the root,
 * so the waits between the checks decide what they prove.
 */
#include "engine/storage/IPreferences.h"
#include "game/Lobby/src/Feature/Tutorial/GlobalLobbyTutorialService.h"
#include "game/Lobby/src/Feature/Tutorial/LobbyPointerService.h"
#include "game/Lobby/tests/LobbyModelsTest.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

namespace {

using testing::IsEmpty;
using enum LobbyTutorialStep;

class LobbyTutorialTest : public LobbyModelsTest {
protected:
    GlobalLobbyTutorialModel& Model() { return Get<GlobalLobbyTutorialModel>(); }

    // With no value the preference stays unset, which is a case of its own and not the same as the
    // first step. It is stored before Initialize so that the service finds it.
    void Begin(std::optional<LobbyTutorialStep> preference) {
        if (preference) Get<IPreferences>().SetInt("TutorialStepId", static_cast<int>(*preference));
        Get<GlobalLobbyTutorialService>().Initialize(StaticHandTemplate());
    }

    void Open(Route route) { Await(Navigator().Navigate(route)); }
    std::vector<Handle<StaticHandPointerView>> Hands() { return root.GetAllInChildren<StaticHandPointerView>(); }
    bool HandShows() {
        const auto hands = Hands();
        // A hand on its way out still exists and may be active, so the animator's "hide" flag is
        // asked as well. The check for an empty list must come first, because front() needs an
        // element.
        return !hands.empty() && hands.front()->GetNode().IsActive() &&
               !hands.front()->GetNode().Get<Animator>()->GetBool("hide");
    }
};

TEST_F(LobbyTutorialTest, WithoutThePreferenceItCountsAsFinished) {
    Model().UpdateStep(PuzzleImproved);
    Begin(std::nullopt);
    EXPECT_TRUE(Model().IsLobbyTutorialPassed());
    EXPECT_FALSE(Model().IsInTutorialProcess());
    EXPECT_EQ(profile->generic.lastLobbyTutorialPassedStep, 10);
}

TEST_F(LobbyTutorialTest, AHandStaysUntilItsPopupGoes) {
    Begin(Brush);
    const auto button = root.AddChild("Continue", {.size = {300, 130}, .offset = {100, -400}});
    CancellationSource popup;
    Model().UpdateStepAndSendEvent(ImproveContinue, *button, 702, {}, popup.Token());
    // The model has moved on to another step, yet the hand must remain: its life hangs on the
    // popup's token.
    Model().UpdateStep(PuzzleImproved);
    StepFor(1.5s);
    ASSERT_TRUE(HandShows());
    EXPECT_EQ(Hands().front()->Transform().WorldPosition(), button->WorldPosition());

    popup.Cancel();
    Step();
    EXPECT_THAT(Hands(), IsEmpty());
}

TEST_F(LobbyTutorialTest, ThreeUnhurriedTapsFinishTheTexts) {
    Begin(HardText);
    int completions = 0;
    const auto listening = Model().OnTutorialCompleted.Subscribe([&] { ++completions; });
    Open(NavigationRoutes::HardTextLobbyTutorial);
    for (int text = 0; text < 3; ++text) {
        StepFor(1.1s);
        EXPECT_TRUE(Model().IsInTutorialProcess());
        Tap(root);
        // The second tap comes at once and must not count. If it did, the second round would bring
        // four taps for three texts, and the check at the start of the third round would find the
        // tutorial over.
        Tap(root);
    }
    StepFor(1.1s);
    EXPECT_THAT(Windows(), IsEmpty());
    EXPECT_EQ(completions, 1);
    // The stored step goes with the end of the tutorial.
    EXPECT_FALSE(Get<IPreferences>().HasKey("TutorialStepId"));
}

TEST_F(LobbyTutorialTest, TheIdleHandComesAfterAQuietWaitOnItsOwnScreen) {
    Open(NavigationRoutes::EmptyScene);
    const auto card = root.AddChild("Card", {.size = {400, 400}});
    const auto pointer = container.Resolve<LobbyPointerService>();
    const auto openAndClose = [this] {
        Navigator().OnOpenWindowHandler.Raise(NavigationRoutes::AskPopup);
        Navigator().OnCloseWindowHandler.Raise(NavigationRoutes::AskPopup);
    };
    pointer->Initialize(
        StaticHandTemplate({.reloadTimeInSeconds = 3}), [card] { return card; }, NavigationRoutes::EmptyScene, 5);
    openAndClose();
    StepFor(2s);
    // The scroll starts the wait again. At the next check 4.5 s have passed since the popup
    // closed, longer than the 3 s reload time, but just 2.5 s since the scroll.
    pointer->OnScrolled();
    StepFor(2.5s);
    EXPECT_FALSE(HandShows());
    // Now 4.3 s after the scroll, and the hand is out.
    StepFor(1.8s);
    EXPECT_TRUE(HandShows());

    Tap(root);
    StepFor(1s);
    EXPECT_FALSE(HandShows());
    // This popup is opened and not closed. The check below comes 4.3 s after the tap, the same
    // span that brought the hand out before, so it is the open window that keeps it away.
    Navigator().OnOpenWindowHandler.Raise(NavigationRoutes::AskPopup);
    StepFor(3.3s);
    EXPECT_THAT(Hands(), IsEmpty());
}

}  // namespace

}  // namespace quillon
