/*
 * Drives widgets with a simulated pointer and stepped time, then reads back their nodes, colours
 * and clicks. Clicks gives a test a live counter for a button; the rest goes through the handles
 * that the theme's functions return, or through node paths such as Track/Knob, so a renamed node
 * breaks a test here. Waits such as 0.3s and 0.5s are there to outlast a widget's motion.
 */
#include <deque>
#include <string>
#include <vector>

#include "engine/ui/graphics/Painter.h"
#include "game/Theme/Theme.h"
#include "game/Theme/tests/Sampler.h"
#include "tests/support/EngineTest.h"

namespace quillon {
namespace {

class WidgetsTest : public EngineTest {
protected:
    /// Counts a button's clicks for the rest of the test.
    const int& Clicks(Button& button) {
        // A deque does not move its elements when it grows at the end, so the references returned
        // and captured here stay valid. In a vector, a second call could leave the first one's
        // dangling.
        int& count = counts.emplace_back();
        listening.push_back(button.OnClick.Subscribe([&count] { ++count; }));
        return count;
    }

    std::deque<int> counts;
    // Declared after the counts and so destroyed before them: no subscription outlives its
    // counter.
    std::vector<Subscription> listening;
};

TEST_F(WidgetsTest, AButtonDipsAndIsClickedEvenAtTheEdgeThatItsFaceLeaves) {
    const auto play = theme::TextButton(root, {}, {.label = "Play"});
    const int& clicks = Clicks(*play.button);
    const float rest = play.face->WorldPosition().y;

    // Just inside the top edge. The face sinks away from this point once it is pressed, and the
    // click must count all the same.
    player.Press(scene.GetViewport().ToWindow(play.node->WorldRect().At({0.5F, 0.99F})));
    Step();
    EXPECT_LT(play.face->WorldPosition().y, rest);

    player.Release();
    StepFor(0.3s);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(play.face->WorldPosition().y, rest);
}

TEST_F(WidgetsTest, AButtonThatWasSwitchedOffWhileHiddenLiesFlatAndPaleUntilItIsOnAgain) {
    const auto play = theme::TextButton(root, {}, {.label = "Play"});
    const auto face = play.face->Get<Shape>();
    const float rest = play.face->WorldPosition().y;

    play.node->SetActive(false);
    play.button->SetInteractable(false);
    play.node->SetActive(true);
    // No frame passes between the calls above and these checks, so the look has to be right as
    // soon as the node is active.
    EXPECT_EQ(face->GetColor(), theme::colors::Well);
    EXPECT_LT(play.face->WorldPosition().y, rest);

    play.button->SetInteractable(true);
    StepFor(0.3s);
    EXPECT_EQ(face->GetColor(), theme::colors::Teal);
    EXPECT_FLOAT_EQ(play.face->WorldPosition().y, rest);
}

TEST_F(WidgetsTest, AButtonMayDieUnderTheFinger) {
    const auto play = theme::TextButton(root, {});
    const int& clicks = Clicks(*play.button);
    player.Press(scene.GetViewport().ToWindow(play.node->WorldPosition()));
    Step();

    // The button goes between press and release, so the release must cope with a missing target
    // and count no click.
    play.node->Destroy();
    Step();
    player.Release();
    StepFor(0.3s);

    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetsTest, AClonedButtonHasALookOfItsOwn) {
    const auto original = theme::IconButton(root, {}, {.kind = theme::ButtonKind::Hint, .icon = "hint"});
    const auto copy = original.node->Clone(root);

    copy->Get<Button>()->SetInteractable(false);

    EXPECT_EQ(copy->Find("Face")->Get<Shape>()->GetColor(), theme::colors::Well);
    EXPECT_EQ(original.face->Get<Shape>()->GetColor(), theme::colors::Coral);
}

TEST_F(WidgetsTest, AToggleShowsItsFirstValueAtOnceAndSlidesOnATap) {
    const auto toggle = theme::Toggle(root, {});
    const auto knob = toggle->GetNode().Find("Track/Knob");
    // No frame has run yet, so the knob jumps to its place, 37 to the right of the middle.
    toggle->SetOn(true);
    const float on = knob->AnchoredPosition().x;
    EXPECT_GT(on, 0);

    Tap(toggle->GetNode());
    // The slide has only begun here, so the knob is short of the far end. It takes 0.16s, well
    // within the wait that follows.
    EXPECT_GT(knob->AnchoredPosition().x, -on);
    StepFor(0.3s);
    EXPECT_FLOAT_EQ(knob->AnchoredPosition().x, -on);
}

TEST_F(WidgetsTest, ABadgeIsRoundUntilItsTextNeedsMoreRoom) {
    const auto badge = theme::Badge(root, {}, {.text = "1"});
    for (const std::string text : {"1", "1250", "1"}) {
        badge.label->SetText(text);
        Step();
        EXPECT_EQ(badge.node->Size().x > badge.node->Size().y, text.size() > 1) << text;
        EXPECT_FALSE(badge.label->Overflows());
    }
}

TEST_F(WidgetsTest, AProgressBarStaysInItsTrackAndIsEmptyOnlyAtZero) {
    const auto progress = theme::ProgressBar(root, {});
    const auto bar = progress->GetNode().Find("Range/Fill/Bar");
    for (const float value : {0.0F, 0.001F, 1.0F, 0.0F}) {
        progress->SetValue(value);
        EXPECT_EQ(bar->IsActive(), value > 0) << value;
        EXPECT_TRUE(progress->GetNode().WorldRect().Contains(bar->WorldRect())) << value;
        EXPECT_GE(bar->Size().x, bar->Size().y) << value;
    }
}

TEST_F(WidgetsTest, APopupTakesEveryPressAndOnlyThoseBesideItsCardReachTheBackground) {
    Resize({1280, 800});
    const auto below = theme::TextButton(root, {.anchor = Anchor::Bottom});
    const auto popup = theme::Popup(*root.AddChild("Popup"));
    const int& belowClicks = Clicks(*below.button);
    const int& backgroundClicks = Clicks(*popup.background);
    const int& closeClicks = Clicks(*popup.closeButton);
    StepFor(0.5s);

    Tap(*popup.content);
    Tap(popup.closeButton->GetNode());
    EXPECT_EQ(closeClicks, 1);
    EXPECT_EQ(backgroundClicks, 0);

    // This button lies under the dimmer, so the tap counts for the background, as does the next
    // one, beside the card.
    Tap(*below.node);
    Tap(Vec2(-300, 900));
    EXPECT_EQ(backgroundClicks, 2);
    EXPECT_EQ(belowClicks, 0);
}

TEST_F(WidgetsTest, APopupClosesInItsStatesLengthOverItsSpeedAndOpensAgainWhenShownAnew) {
    const auto node = root.AddChild("Popup");
    const auto popup = theme::Popup(*node);
    EXPECT_EQ(popup.group->Alpha(), 0);
    EXPECT_EQ(popup.animator->GetFloat("Speed"), 1);
    Step(4);

    const float partWay = popup.group->Alpha();
    popup.animator->SetFloat("Speed", 0.5F);
    popup.animator->SetTrigger("Close");
    ASSERT_EQ(popup.animator->StateName(), "Close");
    EXPECT_EQ(popup.group->Alpha(), partWay);
    EXPECT_FALSE(popup.background->TakesInput());
    EXPECT_FALSE(popup.closeButton->TakesInput());

    // The length leaves the speed out. The keys of "Close" end at 0.18s, which takes 0.36s at
    // speed 0.5: after one length the fade is halfway, and a second length with a frame to spare
    // completes it.
    const Seconds length = popup.animator->StateLength();
    StepFor(length);
    EXPECT_GT(popup.group->Alpha(), 0);
    // No transition leads out of "Close", so a second trigger must not start the fade again.
    popup.animator->SetTrigger("Close");
    StepFor(length + Frame);
    EXPECT_EQ(popup.group->Alpha(), 0);

    node->SetActive(false);
    node->SetActive(true);
    StepFor(1s);
    EXPECT_EQ(popup.group->Alpha(), 1);
    EXPECT_EQ(popup.card->Scale(), Vec2(1));
    EXPECT_TRUE(popup.closeButton->TakesInput());
}

TEST_F(WidgetsTest, ASettledScreenNeedsNoDrawing) {
    theme::sampler::BuildSettings(root);
    // Longer than the popup's 0.32s of opening, since motion still under way would call for
    // painting.
    StepFor(0.5s);
    Painter painter(scene);
    painter.Paint();

    Step(3);

    EXPECT_FALSE(painter.NeedsPainting());
}

}  // namespace
}  // namespace quillon
