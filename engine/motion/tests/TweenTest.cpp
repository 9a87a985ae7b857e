/*
 * Runs tweens and sequences on the frames of a test scene and compares positions, scales and
 * alphas with values worked out by hand. Callbacks and waiters add letters to one string, so a
 * single comparison checks both which of them ran and in what order. Some tests also count the
 * polls left in the motion phase, to show that a finished tween leaves nothing behind.
 */
#include <stdexcept>
#include <string>

#include "engine/motion/Tweens.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "tests/support/SceneTest.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Takes the tween by value, so the coroutine keeps its own handle while it is suspended.
Task<> AwaitThenCall(Tween tween, std::function<void()> then) {
    co_await tween;
    then();
}

class Tweening : public SceneTest {
protected:
    std::function<void()> Note(char letter) {
        return [this, letter] { notes += letter; };
    }
    ValueTween<float> SlideTo(float x, Seconds duration) {
        auto slide = tween::MoveAnchoredX(*node, x, duration);
        // The ease is set apart from the return because SetEase gives a plain Tween, which has no
        // From. Linear keeps the expected positions in proportion to time.
        slide.SetEase(Ease::Linear);
        return slide;
    }
    float X() const { return node->AnchoredPosition().x; }

    Handle<Node> node = root.AddChild("Node", {.size = {100, 100}});
    std::string notes;
};

TEST_F(Tweening, RunsUnheldToItsExactEndAndThenCostsNothing) {
    const auto group = node->Add<CanvasGroup>();
    const auto waiter = AwaitThenCall(tween::Fade(*group, 0.1F, 0.3s).OnComplete(Note('c')), Note('w'));
    // A step is a sixtieth of a second, so 0.3s take 18. Nine are half the time, where OutQuad has
    // gone 0.75 of the way.
    Step(9);
    EXPECT_NEAR(group->Alpha(), 1 - 0.9 * 0.75, 1e-5);
    Step(8);
    EXPECT_EQ(notes, "");
    // The 18th step must be the last even if the summed frame times fall slightly short.
    Step();
    EXPECT_EQ(group->Alpha(), 0.1F);
    EXPECT_EQ(notes, "cw");
    EXPECT_EQ(loop.PollCount(FramePhase::Motion), 0);
}

TEST_F(Tweening, ReadsItsStartAfterItsDelayAndItsStartCallback) {
    SlideTo(100, 1s).SetDelay(1s).OnStart([&] { node->SetAnchoredPosition({50, 7}); });
    StepFor(0.9s);
    EXPECT_EQ(X(), 0);
    StepFor(0.6s);
    // The start callback moved the node to 50, so halfway to 100 is 75.
    EXPECT_NEAR(X(), 75, 0.01);
    EXPECT_EQ(node->AnchoredPosition().y, 7);
}

TEST_F(Tweening, AppliesAFromValueAtOnce) {
    SlideTo(100, 1s).From(-100).SetDelay(1s);
    EXPECT_EQ(X(), -100);
    // A value given to From replaces the getter, so this move during the delay has no effect: a
    // quarter of the way from -100 to 100 is -50.
    node->SetAnchoredPosition({500, 0});
    StepFor(1.25s);
    EXPECT_NEAR(X(), -50, 0.01);
}

TEST_F(Tweening, Loops) {
    const Tween yoyo = SlideTo(100, 1s).SetLoops(2, LoopType::Yoyo);
    StepFor(1.25s);
    // A quarter into the backward run the fraction is 0.75; the second run then ends where the
    // first began.
    EXPECT_NEAR(X(), 75, 0.01);
    Await(Task<>(yoyo));
    EXPECT_EQ(X(), 0);

    const Tween endless = SlideTo(100, 1s).SetLoops(Tween::Forever);
    StepFor(3.25s);
    EXPECT_NEAR(X(), 25, 0.01);
    // An endless member would leave no time at which the next could start.
    EXPECT_THROW(Sequence().Append(endless), std::invalid_argument);
    // Ends with the run under way, so at 100 rather than at 25.
    endless.Complete();
    EXPECT_EQ(X(), 100);
    EXPECT_FALSE(endless.IsPlaying());
}

TEST_F(Tweening, PunchesBackToRestAndTurnsTheShortWay) {
    node->SetScale(2);
    node->SetRotation(350);
    tween::PunchScale(*node, Vec2(0.5F), 1s);
    tween::RotateShortest(*node, 10, 0.1s).SetEase(Curve{{0, 0}, {1, 1, Ease::Linear}});
    Step(3);
    // After 0.05s the first of ten swings is at its top, so the scale is 2 + 0.5.
    EXPECT_NEAR(node->Scale().x, 2.5, 0.001);
    // Halfway from -10 to 10; the long way round would give 180.
    EXPECT_NEAR(node->Rotation(), 0, 0.001);
    StepFor(1s);
    EXPECT_EQ(node->Scale(), Vec2(2));
    EXPECT_EQ(node->Rotation(), 10);
}

TEST_F(Tweening, ItsWaiterGoesOnHoweverItIsCutShort) {
    CancellationSource source;
    const std::pair<std::function<void(Tween)>, std::string> endings[]{
        {&Tween::Kill, "kw"},
        {&Tween::Complete, "cw"},
        {[&](const Tween& tween) { tween.KillOn(source.Restart()), source.Cancel(); }, "kw"},
        {[&](const Tween& tween) { tween.KillOn(source.Token()); }, "kw"},
        {[&](const Tween&) { node->Destroy(), Step(2); }, "w"},
    };
    for (const auto& [end, expected] : endings) {
        for (const bool inSequence : {false, true}) {
            notes.clear();
            // The last case destroys the node, so each round needs a new one.
            node = root.AddChild("Node");
            Tween tween = tween::Fade(*node->Add<CanvasGroup>(), 0, 1s);
            if (inSequence) tween = Sequence().Append(tween).AppendInterval(1s);
            AwaitThenCall(tween.OnComplete(Note('c')).OnKill(Note('k')), Note('w')).Detach();
            Step();
            end(tween);
            // Calls after the end must add no letters.
            tween.Kill();
            tween.Complete();
            EXPECT_EQ(notes, expected);
        }
    }
}

TEST_F(Tweening, NeverCallsBackAfterItsOwnersDeath) {
    auto service = std::make_shared<int>();
    tween::Value(0, 1, 1s, [&](float) { notes += 'v'; }).SetDelay(0.5s).SetOwner(*node);
    // The first callback drops the last reference to the owner, so the second must stay silent
    // although both belong to the same event.
    tween::Wait(1s).SetOwner(service).OnComplete([&] { service.reset(); }).OnComplete(Note('s'));
    Sequence(*node).AppendInterval(1s).AppendCallback(Note('o'));
    // This sequence has no owner of its own, but it ends with its only member's target.
    Sequence().Append(SlideTo(1, 1s)).AppendCallback(Note('m'));
    node->Destroy();
    StepFor(2s);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(loop.PollCount(FramePhase::Motion), 0);
}

TEST_F(Tweening, AFailingCallbackReachesTheWaiterOrElseTheLog) {
    const auto fail = [] { throw std::runtime_error("broken"); };
    // The exception ends the sequence, so the callback after the failing one is not reached.
    EXPECT_THROW(Await(Task<>(Sequence().AppendCallback(fail).AppendCallback(Note('x')))), std::runtime_error);
    // Nobody awaits this one, so the error goes to the log instead.
    const Tween held = tween::Wait(0s).OnComplete(fail);
    Step();
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("broken")));
    EXPECT_EQ(notes, "");
}

TEST_F(Tweening, QuittingReleasesCallbacksThatHoldTheirOwnTween) {
    const auto kept = std::make_shared<int>();
    {
        const Sequence sequence;
        // The callback holds the sequence that holds it, so leaving the block does not free them.
        sequence.AppendInterval(1s).AppendCallback([sequence, kept] {}).OnKill(Note('k'));
    }
    Step();
    loop.Stop();
    // Stopping the loop must release the captured copy, leaving the local one, and must do so
    // without calling OnKill.
    EXPECT_EQ(kept.use_count(), 1);
    EXPECT_EQ(notes, "");
}

using Sequencing = Tweening;

TEST_F(Sequencing, PlacesItsMembersOnOneTimeLine) {
    const Tween sequence = Sequence()
                               .Append(SlideTo(100, 1s).OnComplete(Note('b')))
                               .AppendCallback(Note('c'))
                               .Append(SlideTo(0, 1s).OnStart(Note('d')))
                               .Join(tween::Scale(*node, 2, 1s).SetDelay(0.5s).OnStart(Note('e')))
                               .AppendCallback(Note('f'))
                               .InsertCallback(0.5s, Note('a'));
    // The slides take 0s to 1s and 1s to 2s. The joined scale starts with the second slide, and
    // its delay of 0.5s takes it to 2.5s.
    EXPECT_EQ(sequence.Duration(), 2.5s);
    StepFor(1.25s);
    // A quarter into the second slide, which reads its start of 100 when its turn comes.
    EXPECT_NEAR(X(), 75, 0.01);
    EXPECT_EQ(notes, "abcd");

    // At 2.05s the second slide is over while the scale still runs, so the position set next must
    // last.
    StepFor(0.8s);
    node->SetAnchoredPosition({33, 0});
    StepFor(0.45s);
    EXPECT_EQ(X(), 33) << "a member that is over lets go";
    EXPECT_EQ(node->Scale(), Vec2(2));
    EXPECT_EQ(notes, "abcdef");
    EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(Sequencing, EasesAndLoopsAsAWhole) {
    const auto outAndOn = [&] {
        return Sequence().Append(SlideTo(100, 1s)).AppendCallback(Note('x')).Append(SlideTo(300, 1s));
    };
    // One run takes 2s. InQuad at 1s is a quarter of the way, so 0.5s into the run and x is 50.
    // Yoyo at 3.5s is going backward at 0.5s and has passed the callback without calling it again,
    // hence a single x.
    const std::tuple<Ease, LoopType, Seconds, float, std::string> cases[]{
        {Ease::InQuad, LoopType::Restart, 1s, 50, ""},      {Ease::Linear, LoopType::Restart, 2.5s, 50, "x"},
        {Ease::Linear, LoopType::Restart, 3.5s, 200, "xx"}, {Ease::Linear, LoopType::Yoyo, 3.5s, 50, "x"},
        {Ease::Linear, LoopType::Yoyo, 7s, 300, "xx"},
    };
    for (const auto& [ease, type, time, x, calls] : cases) {
        notes.clear();
        node->SetAnchoredPosition({});
        const Tween sequence = outAndOn().SetEase(ease).SetLoops(3, type);
        StepFor(time);
        EXPECT_NEAR(X(), x, 0.01) << time.count();
        EXPECT_EQ(notes, calls) << time.count();
        // Otherwise an unfinished sequence would go on moving the node during the next case.
        sequence.Kill();
    }
}

TEST_F(Sequencing, CanBeEndedFromInside) {
    for (const bool complete : {false, true}) {
        // With 0s the member after the callback falls due in the same frame, yet a kill must keep
        // it from moving the node.
        for (const Seconds rest : {0s, 1s}) {
            notes.clear();
            node->SetAnchoredPosition({});
            Tween sequence;
            const auto stop = [&] {
                if (complete) sequence.Complete();
                // Empties the variable before killing, so the call runs on a handle that nothing
                // else can change.
                std::exchange(sequence, {}).Kill();
            };
            sequence = Sequence()
                           .Append(SlideTo(10, 0.1s))
                           .AppendCallback(stop)
                           .Append(Sequence().Append(SlideTo(20, rest)).OnComplete(Note('n')))
                           .OnComplete(Note('c'));
            // Six steps are the 0.1s after which the stopping callback comes.
            Step(6);
            EXPECT_EQ(X(), complete ? 20 : 10);
            StepFor(2s);
            EXPECT_EQ(notes, complete ? "nc" : "");
        }
    }
}

TEST_F(Sequencing, GoesOnWithoutAMemberWhoseTargetDied) {
    const auto other = root.AddChild("Other");
    const Task<> done = Sequence().Append(tween::Scale(*other, 0, 1s).OnComplete(Note('x'))).Append(SlideTo(5, 1s));
    // The first member loses its target before it has started; the second still has a live one, so
    // the sequence goes on to it.
    other->Destroy();
    Await(done);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(notes, "");
}

}  // namespace
}  // namespace quillon
