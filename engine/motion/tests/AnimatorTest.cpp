/*
 * Plays one animator with five states through frames of a test scene. The tests drive it by
 * triggers, flags and direct calls to Play, then check the node, the group and the letters that
 * clip events add to a string. Its states and transitions are shared by nearly all the tests, so
 * changing a time or a key there shifts the expected numbers below.
 */
#include "engine/motion/Animator.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "tests/support/SceneTest.h"

namespace quillon {
namespace {

// The members depend on their order: the tracks take the node and the group, so both must exist
// before the animator.
class Animating : public SceneTest {
protected:
    Animating() {
        listening = animator->OnClipEvent.Subscribe([this](const ClipEvent& event) { events += event.name; });
    }

    Handle<Node> node = root.AddChild("Popup");
    Handle<CanvasGroup> group = node->Add<CanvasGroup>();
    Handle<Animator> animator = node->Add<Animator>(
        Animator::Options{.states = {{.name = "Open",
                                      .tracks = {track::Scale(node, {{0s, 0.5F}, {1s, 1, Ease::Linear}})},
                                      .events = {{0s, "a"}, {1s, "b"}}},
                                     {.name = "Close",
                                      .tracks = {track::Alpha(group, {{0.5s, 0, Ease::Linear}}).FromCurrent(),
                                                 track::Active(node, {{0s, true}, {2s, false}})},
                                      .speedParameter = "Speed"},
                                     {.name = "Spin",
                                      .tracks = {track::Rotation(node, {{0s, 0}, {0.1s, 360, Ease::Linear}})},
                                      .events = {{0.1s, "s"}},
                                      .loop = true},
                                     {.name = "Gift", .length = 0.5s},
                                     {.name = "Rest"}},
                          .transitions = {{.to = "Close", .trigger = "Close"},
                                          {.to = "Spin", .ifTrue = "busy"},
                                          {.from = "Spin", .to = "Gift", .ifFalse = "busy"},
                                          {.from = "Gift", .to = "Rest", .atEnd = true},
                                          {.from = "Rest", .to = "Open", .trigger = "Again"}}});
    std::string events;
    // Declared last and so destroyed first, before the string its callback writes to.
    Subscription listening;
};

TEST_F(Animating, PlaysItsFirstStateOnceAndThenLetsGo) {
    // The first state shows its start as soon as the animator is added, before any frame.
    EXPECT_EQ(node->Scale().x, 0.5F);
    StepFor(0.5s);
    EXPECT_NEAR(node->Scale().x, 0.75, 1e-4);
    StepFor(0.6s);
    EXPECT_EQ(node->Scale().x, 1);

    // The clip is over, so a scale set from outside must stay and later frames must change
    // nothing.
    node->SetScale(3);
    scene.TakeChanged();
    StepFor(0.9s);
    EXPECT_FALSE(scene.TakeChanged());
    // 0.5s, 0.6s and 0.9s make 2s of a 1s clip; the time counts on past 1 even though the clip
    // does not loop.
    EXPECT_NEAR(animator->NormalizedTime(), 2, 1e-4);
    EXPECT_EQ(events, "ab");

    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_EQ(node->Scale().x, 0.5F);
}

TEST_F(Animating, ATriggerActsAtOnceAndASpeedParameterHurriesTheClip) {
    group->SetAlpha(0.8F);
    animator->SetTrigger("Close");
    // The longest track sets the length: alpha takes 0.5s, but the last key of the active track is
    // at 2s.
    EXPECT_EQ(animator->StateLength(), 2s);
    EXPECT_EQ(animator->GetFloat("Speed"), 1);

    animator->SetFloat("Speed", 2.5F);
    StepFor(0.1s);
    // At speed 2.5, 0.1s is 0.25s of the clip, half of the fade from the current 0.8 to 0.
    EXPECT_NEAR(group->Alpha(), 0.4, 1e-4);
    // 0.85s in all is 2.125s of the clip, past the key that switches the node off.
    StepFor(0.75s);
    EXPECT_FALSE(node->IsActive());
}

TEST_F(Animating, ATriggerWaitsForAStateThatTakesIt) {
    // Only Rest has a transition for this trigger, so it stays pending through Spin and Gift.
    animator->SetTrigger("Again");
    animator->SetBool("busy", true);
    // One frame covers 2.25 runs of the 0.1s loop: a quarter turn, and the event raised for both
    // runs that ended.
    loop.RunFrame(0.225s);
    EXPECT_NEAR(node->Rotation(), 90, 0.01);
    EXPECT_EQ(events, "ss");

    animator->SetBool("busy", false);
    Await(animator->WaitForEnd("Gift"));
    // Rest was left at once through the pending trigger.
    EXPECT_EQ(animator->StateName(), "Open");

    animator->Play("Rest");
    Step();
    EXPECT_EQ(animator->StateName(), "Rest") << "the trigger was used up";
}

TEST_F(Animating, PlaysFromAnyPointWithoutTheEventsBefore) {
    animator->Play("Open", 0.5F);
    EXPECT_EQ(node->Scale().x, 0.75F);
    Await(animator->WaitForAnyEnd());
    // Starting halfway skips the event at 0s.
    EXPECT_EQ(events, "b");
}

TEST_F(Animating, AListenerMayChangeTheState) {
    const auto leaving = animator->OnClipEvent.Subscribe([&] { animator->SetBool("busy", false); });
    animator->SetBool("busy", true);
    // Two runs would end in this frame, but the listener leaves Spin at the first, so the second
    // event must not come.
    loop.RunFrame(0.25s);
    EXPECT_EQ(events, "s");
}

TEST_F(Animating, ItsWaitsAreCancelledWhenItDies) {
    // Nothing triggers Close, so the wait is still pending when the node goes.
    const auto wait = animator->WaitForEnd("Close");
    StepFor(2s);
    node->Destroy();
    EXPECT_THROW(Await(wait), OperationCancelled);
    Step();
    EXPECT_EQ(loop.PollCount(FramePhase::Motion), 0);
}

TEST_F(Animating, ACloneMovesItsOwnNodes) {
    StepFor(2s);
    const auto copy = node->Clone(root);
    EXPECT_EQ(copy->Scale().x, 0.5F);
    // The copy's tracks must act on its own group and leave the original's alpha at 1.
    copy->Get<Animator>()->SetTrigger("Close");
    StepFor(1s);
    EXPECT_EQ(copy->Get<CanvasGroup>()->Alpha(), 0);
    EXPECT_EQ(group->Alpha(), 1);
}

TEST_F(Animating, RefusesWhatItCannotPlay) {
    EXPECT_THROW(animator->Play("Nothing"), std::invalid_argument);
    EXPECT_THROW(Animator({.states = {{.name = "A"}}, .transitions = {{.to = "B"}}}), std::invalid_argument);
    // Keys must be in order of time.
    EXPECT_THROW(track::Position(node, {{1s, {0, 0}}, {0s, {0, 40}}}), std::invalid_argument);
}

}  // namespace
}  // namespace quillon
