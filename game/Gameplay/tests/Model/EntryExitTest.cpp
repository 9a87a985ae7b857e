/*
 * Checks the commands that bring a screen's parts in and out, with a minimal part that hands its
 * animations to FadeAnimatorService. The entry command waits out each part's delay before that
 * part starts, while the exit command starts them all at once. Scene time moves only in the steps
 * a test takes, so scale, alpha and raycast blocking can be read in the middle of an animation. A
 * last test covers the choice between a dark and a light colour.
 */
#include "engine/ui/graphics/CanvasGroup.h"
#include "game/Gameplay/src/Infrastructure/Animation/AnimatedCommands.h"
#include "game/Gameplay/src/Infrastructure/Animation/FadeAnimatorService.h"
#include "game/Gameplay/src/Infrastructure/Tuning/DarkLightColorConfig.h"
#include "tests/support/SceneTest.h"

namespace quillon {

namespace {

/// Enters in half a second.
struct ScreenPart final : IEntryExitAnimated, IAnimatedView {
    // The group is added to the new node, so node must stay declared before group: members are
    // initialised in that order.
    explicit ScreenPart(Node& parent) : node(parent.AddChild("Part")), group(node->Add<CanvasGroup>()) {}

    Node& AnimatedTransform() const override { return *node; }
    CanvasGroup& AnimatedCanvasGroup() const override { return *group; }
    void PrepareToEntryAnimation() override { FadeAnimatorService::PrepareToEntryAnimation(*this); }
    // The config and the token are ignored, so a cancellation reaches an entry only through the
    // command.
    Task<> EntryAsync(AnimatedEntryConfig, CancellationToken) override {
        return FadeAnimatorService::AnimateEntry(*this, 0.5s, Ease::Linear);
    }
    Task<> ExitAsync(AnimatedEntryConfig config, CancellationToken) override {
        return FadeAnimatorService::AnimateExit(*this, config.exitDuration, config.exitEase, config.exitFade,
                                                config.exitScale);
    }

    Handle<Node> node;
    Handle<CanvasGroup> group;
};

class EntryExitTest : public SceneTest {
protected:
    std::shared_ptr<ScreenPart> early = std::make_shared<ScreenPart>(root);
    std::shared_ptr<ScreenPart> late = std::make_shared<ScreenPart>(root);
    // Delays are in milliseconds. The later part is listed first, so an entry that merely followed
    // the list would fail the timing checks.
    std::vector<EntryAnimationDelayData> parts{{late, 650}, {early, 0}};
    CancellationSource level;
};

TEST_F(EntryExitTest, PartsEnterAfterTheirDelaysAndTakeInputOnlyThen) {
    const auto entry = AnimatedEntryCommand().ExecuteAsync(parts, {}, level.Token());
    EXPECT_EQ(early->group->Alpha(), 0);

    StepFor(0.6s);
    EXPECT_TRUE(early->group->BlocksRaycasts());
    EXPECT_EQ(late->node->Scale(), Vec2(0));
    StepFor(0.3s);
    // At 0.9 s the late part is 0.25 s into its linear half second, so its scale is about 0.5; the
    // tolerance allows for whole frames.
    EXPECT_NEAR(late->node->Scale().x, 0.5F, 0.1F);
    EXPECT_FALSE(late->group->BlocksRaycasts());

    Await(entry);
    EXPECT_EQ(late->group->Alpha(), 1);
    EXPECT_TRUE(late->group->BlocksRaycasts());
}

TEST_F(EntryExitTest, NoPartEntersAfterACancellation) {
    const auto entry = AnimatedEntryCommand().ExecuteAsync(parts, {}, level.Token());
    StepFor(0.3s);
    level.Cancel();
    // Runs well past 650 ms, when the late part would have begun.
    StepFor(2s);
    EXPECT_THROW(entry.Result(), OperationCancelled);
    EXPECT_EQ(late->group->Alpha(), 0);
}

TEST_F(EntryExitTest, PartsLeaveTogether) {
    const auto exit = AnimatedExitCommand().ExecuteAsync(
        parts, {.exitDuration = 0.2s, .exitScale = Vec2(0.5F), .exitFade = 0.25F}, {});
    // Input is cut off as soon as the exit starts, before any frame has run.
    EXPECT_FALSE(late->group->BlocksRaycasts());
    // Shorter than the late part's 650 ms, so the exit can be done only if entry delays don't
    // apply to it.
    StepFor(0.25s);
    EXPECT_TRUE(exit.IsDone());
    for (const auto& part : {early, late}) {
        EXPECT_EQ(part->node->Scale(), Vec2(0.5F));
        EXPECT_EQ(part->group->Alpha(), 0.25F);
    }
}

TEST(DarkLightColorConfigTest, JudgesByLuminance) {
    const DarkLightColorConfig config;
    // Green has one full channel and magenta two, so a plain average would rank magenta brighter.
    // Luminance weights green most, which makes green the bright one that gets the dark colour.
    EXPECT_EQ(config.GetColor(Color::Hex(0x00FF00)), config.darkColor);
    EXPECT_EQ(config.GetColor(Color::Hex(0xFF00FF)), config.lightColor);
}

}  // namespace

}  // namespace quillon
