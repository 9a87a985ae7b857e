
/*
 * Tests the queue that plays the lobby's popups in passes, one for each checkpoint gained, and the
 * watch that reports a lost connection. Play starts a sequence whose passes have two scripted
 * steps: the first waits for a task that the test controls, and the second writes down which
 * sequence ran and at which checkpoint. The list of notes thus shows order, repetition and
 * progress together. The connection test raises the clock's sync results itself and measures the
 * time to the popup.
 */
#include "engine/tasks/CompletionSource.h"
#include "game/Lobby/src/Feature/Flow/LobbyErrorSyncModel.h"
#include "game/Lobby/src/Feature/Flow/LobbyPopUpQueue.h"
#include "game/Lobby/tests/LobbyModelsTest.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Ignores the cancellation token, so a test alone decides when the step ends, even after the lobby
// has closed.
struct ScriptedStep : ILobbyPopUpAnimationCaller {
    explicit ScriptedStep(std::function<Task<>()> script) : show(std::move(script)) {}
    Task<> TryShowPupUpAnimationAsync(CancellationToken) override { return show(); }

    std::function<Task<>()> show;
};

class PopUpQueueTest : public LobbyModelsTest {
protected:
    void SetUp() override {
        LobbyModelsTest::SetUp();
        AddCheckpoint({"fox"});
        // Three checkpoints without puzzles follow the first, so the journey has room to advance
        // when fox is won.
        for (int more = 0; more < 3; ++more) AddCheckpoint();
        InitModels();
        queue = container.Instantiate<LobbyPopUpQueue>();
    }

    /// Each pass waits for `popup`, and then notes its name and the checkpoint.
    Task<> Play(const std::string& name, const Task<>& popup = {}) {
        return queue->StartPopUpQueueAsync(
            [this, name, popup](bool isFirstPass) {
                // The checkpoint is read when the step runs and not when Play is called, so the
                // note shows where the journey stood during that pass. The empty task it returns
                // counts as finished.
                const auto note = [this, name, isFirstPass] {
                    shown.push_back(name + (isFirstPass ? " from " : " again from ") +
                                    std::to_string(Journey().GetProgressLevel()));
                    return Task<>();
                };
                // The waiting step comes first: if it fails or is cancelled, the pass ends with no
                // note.
                return LobbyPopUpQueue::Steps{std::make_shared<ScriptedStep>([popup] { return popup; }),
                                              std::make_shared<ScriptedStep>(note)};
            },
            lobby.Token());
    }

    std::shared_ptr<LobbyPopUpQueue> queue;
    CancellationSource lobby;
    std::vector<std::string> shown;
};

TEST_F(PopUpQueueTest, PlaysAPassForEachCheckpointAndOneSequenceAtATime) {
    Win("fox", 2);
    const CompletionSource<> popup;
    Play("opening", popup.GetTask()).Detach();
    const auto second = Play("icon");
    Step(5);
    // The first sequence is stuck on its popup and the second waits behind it, so neither has
    // written anything.
    EXPECT_THAT(shown, IsEmpty());

    popup.SetResult();
    Await(second);
    // Two wins are worth two checkpoints: passes at 1 and 2 move the journey to 3. The second
    // sequence then counts its own passes, so its note says "from" and not "again from".
    EXPECT_THAT(shown, ElementsAre("opening from 1", "opening again from 2", "icon from 3"));
    EXPECT_EQ(Journey().GetProgressLevel(), 3);
}

TEST_F(PopUpQueueTest, AFailedOrCancelledStepLeavesTheCheckpointForTheNextSequence) {
    Win("fox", 1);
    const CompletionSource<> failing;
    const CompletionSource<> cancelled;
    failing.SetException(std::make_exception_ptr(std::runtime_error("refused")));
    cancelled.SetCancelled();
    Await(Play("failing", failing.GetTask()));
    Await(Play("cancelled", cancelled.GetTask()));
    // The exception is reported once and the cancellation not at all. Neither reaches the caller,
    // as both Awaits return normally.
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("refused")));

    Await(Play("next"));
    EXPECT_THAT(shown, ElementsAre("next from 1"));
    EXPECT_EQ(Journey().GetProgressLevel(), 2);
}

TEST_F(PopUpQueueTest, ClosingTheLobbyEndsEverySequenceWithoutAdvancing) {
    Win("fox", 1);
    const CompletionSource<> popup;
    const auto first = Play("first", popup.GetTask());
    const auto second = Play("second");
    lobby.Cancel();
    // The popup ends well, but after the lobby has closed. The first sequence must still stop
    // there, without its note and without a step along the journey.
    popup.SetResult();
    EXPECT_THROW(Await(first), OperationCancelled);
    EXPECT_THROW(Await(second), OperationCancelled);
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_EQ(Journey().GetProgressLevel(), 1);
}

using ConnectionWatchTest = LobbyModelsTest;

TEST_F(ConnectionWatchTest, OnePopupFollowsARunOfFailuresAfterFiveSeconds) {
    auto& watch = Get<LobbyErrorSyncModel>();
    const auto synced = [this](bool answered) { Get<IUnbiasedTime>().OnTimeSyncUpdated.Raise(answered); };
    const auto popupAfter = [this](Seconds time) {
        StepFor(time);
        // TryToClose tells whether the popup was open and also removes it, so one check does not
        // leave a popup for the next.
        return Navigator().TryToClose(NavigationRoutes::ConnectionErrorPopup);
    };
    watch.StartConnectionTracking();
    synced(false);
    StepFor(4s);
    // An answer after 4 s ends the run of failures before the five seconds are up.
    synced(true);
    EXPECT_FALSE(popupAfter(6s));

    synced(false);
    EXPECT_FALSE(popupAfter(4.8s));
    // 4.8 s and 0.5 s make 5.3 s since the failure.
    EXPECT_TRUE(popupAfter(0.5s));
    // A popup has already been shown, so a new failure brings no other until SetCanShowErrorPopup
    // allows it again.
    synced(false);
    EXPECT_FALSE(popupAfter(6s));

    watch.SetCanShowErrorPopup(true);
    watch.StopConnectionTracking();
    EXPECT_FALSE(popupAfter(6s));
    watch.StartConnectionTracking();
    // No new failure is raised after the restart; the earlier one is enough to bring the popup.
    EXPECT_TRUE(popupAfter(5.3s));
}

}  // namespace

}  // namespace quillon
