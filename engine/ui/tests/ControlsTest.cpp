/*
 * Drives a toggle, a slider and a scroll view with simulated pointer and wheel input, and checks
 * the values and node positions that result. The scrolling tests share one window and its content,
 * and each adds a view with the edges it needs. Their drags end with the pointer still down, so a
 * test decides what comes before the release.
 */
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/tests/Block.h"
#include "tests/support/PointerTest.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using Controls = PointerTest;

TEST_F(Controls, AToggleReportsEachChange) {
    const auto toggle = AddBlock(root, "Toggle", {0, 0}, {100, 100})->Add<Toggle>(Toggle::Options{.isOn = true});
    std::vector<bool> values;
    const auto watching = toggle->OnValueChanged.Subscribe([&](bool on) { values.push_back(on); });
    // It is on already, so this raises nothing and the first value heard is the tap's false.
    toggle->SetOn(true);
    Tap({50, 50});
    Tap({50, 50});
    EXPECT_THAT(values, ElementsAre(false, true));
}

TEST_F(Controls, ASliderFollowsThePointerWithinItsRange) {
    const auto bar = AddBlock(root, "Bar", {100, 0}, {400, 100});
    const auto fill = bar->AddChild("Fill");
    const auto knob = bar->AddChild("Knob", {.size = {50, 50}});
    const auto slider = bar->Add<Slider>(Slider::Options{.fill = fill, .knob = knob, .min = 10, .max = 50});
    EXPECT_EQ(fill->Size().x, 0);

    // The bar spans 100 to 500, so 200 is a quarter of the way: 10 + 40 / 4 = 20, and a fill of
    // 400 / 4 = 100.
    Press({200, 50});
    EXPECT_EQ(slider->Value(), 20);
    EXPECT_EQ(fill->Size().x, 100);
    MoveTo({900, 500});
    Release();
    EXPECT_EQ(slider->Value(), 50);
    EXPECT_EQ(knob->WorldPosition().x, 500);

    slider->SetInteractable(false);
    Tap({200, 50});
    EXPECT_EQ(slider->Value(), 50);
}

/// A window 600 high on a list 3000 high, at its top.
class Scrolling : public PointerTest {
protected:
    Handle<ScrollView> AddView(ScrollView::Edges edges = ScrollView::Edges::Elastic) {
        return window->Add<ScrollView>(ScrollView::Options{.content = content, .edges = edges});
    }
    void DragBy(float step, int frames) {
        Press({200, 300});
        for (int frame = 1; frame <= frames; ++frame) MoveTo({200 + frame, 300 + step * frame});
    }
    // 0 at the top of the list and 3000 - 600 = 2400 at its end.
    float Y() const { return content->AnchoredPosition().y; }

    Handle<Node> window = AddBlock(root, "Window", {0, 0}, {400, 600});
    Handle<Node> content = window->AddChild("Content", {.size = {0, 3000}, .anchor = Anchor::TopEdge});
};

TEST_F(Scrolling, AFlickGlidesOnAndComesWhollyToRest) {
    const auto view = AddView();
    Vec2 reported;
    const auto watching = view->OnValueChanged.Subscribe([&](Vec2 position) { reported = position; });
    DragBy(30, 10);
    EXPECT_EQ(content->AnchoredPosition(), Vec2(0, 300));
    Release();
    StepFor(3s);
    EXPECT_GT(Y(), 700);
    EXPECT_NEAR(reported.y, 1 - Y() / 2400, 1e-5);

    // Forgets the changes so far, so that only a view still moving could report one in the next
    // second.
    scene.TakeChanged();
    StepFor(1s);
    EXPECT_FALSE(scene.TakeChanged());
}

TEST_F(Scrolling, APauseBeforeTheReleaseOrANewPressStopsIt) {
    AddView();
    DragBy(30, 10);
    // The pointer rests before it lets go, so no speed is left and the content stays at the 10 *
    // 30 it was dragged.
    StepFor(0.3s);
    Release();
    StepFor(1s);
    EXPECT_EQ(Y(), 300);

    DragBy(30, 10);
    Release();
    const float caught = Y();
    Tap({200, 300});
    StepFor(1s);
    EXPECT_EQ(Y(), caught);
}

TEST_F(Scrolling, ElasticEdgesGiveAndSpringBack) {
    const auto view = AddView();
    DragBy(-30, 10);
    // A pull of 300 past the top moves the content by less than 200.
    EXPECT_THAT(Y(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Release();
    StepFor(1s);
    EXPECT_EQ(Y(), 0);

    // Normalized positions count from the bottom, so this is 0.75 * 2400 = 1800. The drag adds
    // 500, and the glide from 2300 has to end at 2400 exactly.
    view->SetNormalizedPosition({0, 0.25F});
    DragBy(50, 10);
    Release();
    StepFor(2s);
    EXPECT_EQ(Y(), 2400);
    StepFor(1s);
    EXPECT_EQ(Y(), 2400) << "at rest, it stays";
}

TEST_F(Scrolling, ClampedEdgesAndTheWheelStopAtTheEnds) {
    AddView(ScrollView::Edges::Clamped);
    DragBy(-30, 5);
    EXPECT_EQ(Y(), 0);
    Release();
    // Each turn goes on from the last: two notches move 320, and the two large ones are cut off at
    // the ends.
    for (const auto& [notches, y] : {std::pair(-2.0F, 320), std::pair(-99.0F, 2400), std::pair(99.0F, 0)}) {
        scene.GetInput().FeedWheel(notches);
        Step();
        EXPECT_EQ(Y(), y);
    }
}

TEST_F(Scrolling, ShortContentKeepsToItsPivotAndALockedAxisIsLeftAlone) {
    const auto view = AddView();
    content->SetSizeDelta({0, 100});
    DragBy(30, 5);
    Release();
    StepFor(1s);
    EXPECT_EQ(content->WorldRect().max.y, 600);

    view->SetVertical(false);
    // With the vertical axis off, even a position past the top is neither dragged nor sprung back.
    content->SetAnchoredPosition({0, -77});
    DragBy(30, 5);
    Release();
    EXPECT_EQ(Y(), -77);
}

TEST_F(Scrolling, HiddenInTheMiddleOfADragItLetsGo) {
    AddView();
    DragBy(-30, 5);
    // Hiding ends the drag, so the later move, with the pointer still down, must not pull the
    // content away again.
    window->SetActive(false);
    Step();
    window->SetActive(true);
    MoveTo({200, 500});
    StepFor(1s);
    EXPECT_EQ(Y(), 0);
}

}  // namespace
}  // namespace quillon
