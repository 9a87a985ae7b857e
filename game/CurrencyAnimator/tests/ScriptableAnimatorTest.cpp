/*
 * Runs ScriptableAnimator in a test scene and checks when steps start, how overrides last and how
 * runs end. Each test calls Script to put an animator under the root, starts runs, then steps the
 * frame loop to a chosen moment and reads the spawned item through Item. In the steps, the first
 * time is the delay from the run's start and the second the duration. The expected frame numbers
 * rest on 60 frames to a second.
 */
#include "engine/tasks/Combinators.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/text/Text.h"
#include "game/CurrencyAnimator/src/Infrastructure/ScriptableAnimator.h"
#include "tests/support/SceneTest.h"

namespace quillon {
namespace {

// "Item" names the root itself, which has a CanvasGroup but no Graphic, so fades work on it and
// colour steps find nothing to tint.
Handle<ScriptableAnimatedItem> BuildItem(Node& root) {
    root.Place({});
    root.Add<CanvasGroup>();
    const auto label = root.AddChild("Label")->Add<Text>();
    return root.Add<ScriptableAnimatedItem>(ScriptableAnimatedItem::Parts{
        .rewardDescriptionText = label, .components = {{"Item", root}, {"Label", label->GetNode()}}});
}

class ScriptableAnimatorTest : public SceneTest {
protected:
    void Script(std::vector<BaseAnimationConfig> configs) {
        animator =
            root.AddChild("Animator")
                ->Add<ScriptableAnimator>(ScriptableAnimator::Parts{Template("Item", BuildItem), std::move(configs)});
    }

    // Looks the item up afresh on each call, by the template's name, and gives null once the item
    // is destroyed.
    Handle<Node> Item() const { return root.Find("Animator/Item"); }

    Handle<ScriptableAnimator> animator;
};

TEST_F(ScriptableAnimatorTest, StepsOverlapFromTheRunsStartAndMissingOnesTakeNoTime) {
    // The four steps with a 9s delay or no target would show at once if they counted: the run
    // would last 540 frames or more instead of 72.
    Script({{"Item", steps::MoveConfig{.fromPoint = {100, 0}, .toPoint = {300, 0}}, 0.2s, 1s},
            {"Item", steps::FloatConfig{0.5F, 0}, 0.5s, 0.3s},
            {"", steps::CallbackConfig{"given"}, 0.5s},
            {"", steps::CallbackConfig{"not given"}, 9s},
            {"No such part", steps::SizeConfig{}, 9s},
            {"Item", steps::ColorConfig{}, 9s}});
    std::int64_t calledAt = 0;
    const auto run = animator->RunAnimationAsync({.callbacks = {{"given", [&] { calledAt = loop.FrameNumber(); }}}});
    // The move puts the item at its start point at once, despite its 0.2s delay, while the fade
    // leaves alpha at 1 until its own start.
    EXPECT_EQ(Item()->WorldPosition(), Vec2(100, 0));
    EXPECT_EQ(Item()->Get<CanvasGroup>()->Alpha(), 1);

    // At 0.65s the move is 0.45s into its second: 100 + 200 * 0.45 = 190. The fade is halfway
    // through its 0.3s, so 0.5 has fallen to 0.25.
    StepFor(0.65s);
    EXPECT_NEAR(Item()->WorldPosition().x, 190, 0.1);
    EXPECT_NEAR(Item()->Get<CanvasGroup>()->Alpha(), 0.25, 0.01);
    Await(run);
    // The callback is due at 0.5s, frame 30. The move ends last, at 0.2s + 1s, frame 72.
    EXPECT_EQ(calledAt, 30);
    EXPECT_EQ(loop.FrameNumber(), 72);
    EXPECT_FALSE(Item());
}

TEST_F(ScriptableAnimatorTest, OverridesReshapeThePathAndOutlastTheirRun) {
    const auto point = [&](Vec2 at) { return root.AddChild("Point", {.anchor = Anchor::BottomLeft, .offset = at}); };
    // The end at (9, 9) is there to be overridden. With (800, 0) in its place the two halves
    // mirror each other, so the middle point falls at half the time.
    steps::BezierPathConfig path{
        .startPathPoint = point({0, 0}), .middlePathPoint = point({400, 300}), .endPathPoint = point({9, 9})};
    path.spline = root.Add<Spline>(Spline::Options{{path.startPathPoint, path.middlePathPoint, path.endPathPoint}});
    Script({{"Item", path, 0s, 1s, "move", true}, {"Label", steps::TextConfig{"old"}, 0.1s, 0s, "text", true}});

    Await(animator->RunAnimationAsync(
        {.overridenPropertiesKeys = {{"move", steps::BezierPathConfig{.OverridenEndPathVectorPoint = Vec2(800, 0)}},
                                     {"text", steps::TextConfig{"+2"}}}}));
    // This run does not name "move", so the path can end at (800, 0) only if the first run's
    // override was kept. The size given for "text" is of the wrong type and must leave "+2" alone.
    const auto again = animator->RunAnimationAsync(
        {.overridenPropertiesKeys = {{"text", steps::SizeConfig{}}}, .destroyOnComplete = false});
    StepFor(0.25s);
    // A straight line to the middle point would keep y at 0.75 of x, as 300 / 400. The curve must
    // rise at least 10 above it.
    EXPECT_GT(Item()->WorldPosition().y, Item()->WorldPosition().x * 0.75F + 10) << "the path is not curved";
    StepFor(0.25s);
    EXPECT_LT(glm::distance(Item()->WorldPosition(), Vec2(400, 300)), 1);
    Await(again);
    EXPECT_LT(glm::distance(Item()->WorldPosition(), Vec2(800, 0)), 0.01F);
    EXPECT_EQ(Item()->Find("Label")->Get<Text>()->GetText(), "+2");
}

TEST_F(ScriptableAnimatorTest, AKeyOverridesOnlyTheFirstStepThatAcceptsOverrides) {
    // The first step has the key but does not accept overrides, the second takes "+2", and the
    // third keeps its own text. The samples at 0.2s and 0.4s fall between the steps' starts at
    // 0.1s, 0.3s and 0.5s.
    Script({{"Label", steps::TextConfig{"fixed"}, 0.1s, 0s, "text"},
            {"Label", steps::TextConfig{"old"}, 0.3s, 0s, "text", true},
            {"Label", steps::TextConfig{"later"}, 0.5s, 0s, "text", true}});
    const auto run = animator->RunAnimationAsync(
        {.overridenPropertiesKeys = {{"text", steps::TextConfig{"+2"}}}, .destroyOnComplete = false});
    const auto label = [this] { return Item()->Find("Label")->Get<Text>()->GetText(); };
    StepFor(0.2s);
    EXPECT_EQ(label(), "fixed");
    StepFor(0.2s);
    EXPECT_EQ(label(), "+2");
    Await(run);
    EXPECT_EQ(label(), "later");
}

TEST_F(ScriptableAnimatorTest, ARunEndsWhenItIsStoppedReplacedOrItsViewDies) {
    Script({{"Item", steps::ScaleConfig{Vec2(1), Vec2(2)}, 0s, 1s}});
    // Stopping before any run has begun must do no harm.
    animator->StopAnimation(true);

    const auto replaced = animator->RunAnimationAsync({.destroyOnComplete = false});
    const auto stopped = animator->RunAnimationAsync({.destroyOnComplete = false});
    EXPECT_TRUE(replaced.IsDone());
    animator->StopAnimation(true);
    EXPECT_TRUE(stopped.IsDone());
    // Lets a frame pass before the children are counted, so that the stopped run's item is gone.
    Step();
    EXPECT_EQ(animator->GetNode().ChildCount(), 1);
    // The item left is the replaced run's. Its scale of 2 shows that the run was brought to its
    // end, not dropped where it stood.
    EXPECT_EQ(Item()->Scale(), Vec2(2));

    const auto orphaned = WasCancelled(animator->RunAnimationAsync({}));
    animator->GetNode().Destroy();
    EXPECT_TRUE(Await(orphaned));
    // Goes on past the step's one second, so that a tween still running on the destroyed item
    // would come to light.
    StepFor(2s);
}

}  // namespace
}  // namespace quillon
