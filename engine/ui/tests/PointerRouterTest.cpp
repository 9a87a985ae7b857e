/*
 * Sends presses, moves and keys through a scene and checks which nodes hear them. The fixture
 * stacks an icon on a face on a panel and puts the button on the face, so a press at OnIcon has to
 * travel up from the icon to its parent. A press may end as a click, turn into a drag or be
 * cancelled by a change to the scene, and the tests follow each of these through `clicks`, the
 * button's state and a recorder's log.
 */
#include <optional>

#include <fmt/format.h>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/pointer/Raycast.h"
#include "engine/ui/tests/Block.h"
#include "tests/support/PointerTest.h"

namespace quillon {
namespace {

struct DragRecorder : Component, IDragHandler {
    void OnBeginDrag(const PointerEvent& event) override { Record("begin", event); }
    void OnDrag(const PointerEvent& event) override { Record("drag", event); }
    void OnEndDrag(const PointerEvent& event) override { Record("end", event); }
    // Logs the kind of event and its horizontal delta only, so one string shows both the order and
    // the distances.
    void Record(std::string_view what, const PointerEvent& event) {
        heard += fmt::format("{} {}, ", what, event.delta.x);
    }

    std::string heard;
};

class Pointing : public PointerTest {
protected:
    // Names in hit order, each followed by a space, which is why the expected strings end in one.
    std::string HitsAt(Vec2 point) {
        std::string names;
        for (const auto& hit : Raycast(scene, point)) names += hit.node->Name() + " ";
        return names;
    }

    static constexpr Vec2 OnIcon{150, 150};

    Handle<Node> panel = AddBlock(root, "Panel", {0, 0}, {500, 500});
    Handle<Node> face = AddBlock(*panel, "Face", {100, 100}, {200, 200});
    Handle<Node> icon = AddBlock(*face, "Icon", {0, 0}, {100, 100});
    Handle<Button> button = face->Add<Button>();
    int clicks = 0;
    // Declared after `clicks`, so the subscription ends before the counter it writes to is gone.
    Subscription counting = button->OnClick.Subscribe([this] { ++clicks; });
};

TEST_F(Pointing, ARaycastListsWhatTakesInputTopmostFirst) {
    icon->SetLayer("Blocker");
    EXPECT_EQ(Raycast(scene, OnIcon).front().layer, "Blocker");

    // An alpha of 0 does not stop hits, and a lower sorting order only moves Top to the end.
    // Turned by 50 degrees about its lower left corner, Top sees the point at 45 - 50 = -5
    // degrees, just below itself. The mask on the 10 unit holder cuts off everything at (150,
    // 150).
    const std::pair<std::function<void(Node&)>, std::string> cases[]{
        {[](Node&) {}, "Top Icon Face Panel "},
        {[](Node& top) { top.Get<Image>()->SetAlpha(0); }, "Top Icon Face Panel "},
        {[](Node& top) { top.Add<Canvas>(Canvas::Options{.sortingOrder = -1}); }, "Icon Face Panel Top "},
        {[](Node& top) { top.Get<Image>()->SetRaycastTarget(false); }, "Icon Face Panel "},
        {[](Node& top) { top.SetScale(0); }, "Icon Face Panel "},
        {[](Node& top) { top.SetRotation(50); }, "Icon Face Panel "},
        {[](Node& top) { top.Add<CanvasGroup>()->SetBlocksRaycasts(false); }, "Icon Face Panel "},
        {[](Node& top) { top.Add<GraphicRaycaster>()->SetEnabled(false); }, "Icon Face Panel "},
        {[](Node& top) { top.Parent()->Add<RectMask>(); }, "Icon Face Panel "},
    };
    for (const auto& [change, expected] : cases) {
        const auto holder = root.AddChild("Holder", {.size = {10, 10}, .anchor = Anchor::BottomLeft});
        change(*AddBlock(*holder, "Top", {0, 0}, {200, 200}));
        EXPECT_EQ(HitsAt(OnIcon), expected);
        // Takes this case's block out of the way, so that the next one meets only the fixture's
        // nodes.
        holder->SetActive(false);
    }
}

TEST_F(Pointing, AHoldKeepsThePointerAndTheKeysForItsOwnNodes) {
    const auto cover = AddBlock(root, "Cover", {400, 0}, {100, 100});
    const auto closing = cover->Add<Button>();
    int closes = 0;
    const auto counting = closing->OnClick.Subscribe([&] { ++closes; });
    Input& input = scene.GetInput();

    // While the hold lives, only nodes under `cover` get the pointer, and keys are read through
    // the hold instead of the input. The tap on the icon is lost, and the one at (450, 50) lands
    // on the cover.
    std::optional<InputHold> hold = input.Hold(cover);
    Tap(OnIcon);
    Tap({450, 50});
    input.FeedKey(Key::Back, true);
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(input.GetKey(Key::Back).held);
    EXPECT_TRUE(hold->GetKey(Key::Back).held);

    // A later hold with no root takes everything from the first.
    std::optional<InputHold> console = input.Hold();
    Tap({450, 50});
    EXPECT_FALSE(hold->GetKey(Key::Back).held);
    EXPECT_EQ(closes, 1);

    // The key has stayed down since the first hold, so the release and second press below are what
    // the game sees.
    console.reset();
    hold.reset();
    Tap(OnIcon);
    EXPECT_EQ(clicks, 1);
    // A key held down under the hold reaches the game only once it has been let go and pressed again.
    EXPECT_FALSE(input.GetKey(Key::Back).held);
    input.FeedKey(Key::Back, false);
    Step();
    input.FeedKey(Key::Back, true);
    Step();
    EXPECT_TRUE(input.GetKey(Key::Back).down);
}

TEST_F(Pointing, AClickIsAPressAndAReleaseOnOneButton) {
    std::string states;
    const auto watching = button->OnStateChanged.Subscribe([&] { states += button->IsPressed() ? 'v' : '^'; });
    Press(OnIcon);
    // Off the icon, which ends at 200, but still on the face, which ends at 300, so the press
    // holds and the release clicks.
    MoveTo({290, 290});
    Release();
    EXPECT_EQ(clicks, 1);

    Press(OnIcon);
    MoveTo({400, 400});
    Release();
    // A press that begins outside and slides onto the button neither clicks nor changes its state,
    // so `states` has only two pairs.
    Press({400, 400});
    MoveTo(OnIcon);
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(states, "v^v^");
}

TEST_F(Pointing, ABarredButtonIsNotClicked) {
    const auto group = panel->Add<CanvasGroup>();
    const auto cover = AddBlock(root, "Cover", {0, 0}, {500, 500});
    cover->SetActive(false);
    // Five ways to make the button unreachable: itself, its component, a group above it, an
    // inactive parent and a node on top. Calling with false must undo each one, since the next
    // round starts from a button that can be pressed.
    const std::function<void(bool)> bars[]{
        [&](bool barred) { button->SetInteractable(!barred); }, [&](bool barred) { button->SetEnabled(!barred); },
        [&](bool barred) { group->SetInteractable(!barred); },  [&](bool barred) { panel->SetActive(!barred); },
        [&](bool barred) { cover->SetActive(barred); },
    };
    for (const auto& bar : bars) {
        EXPECT_TRUE(PointerRouter::WouldPress(*button));
        // Barred in the middle of a press, the button drops it and does not click on release. The
        // second press begins while barred, so lifting the bar before the release does not count
        // either.
        Press(OnIcon);
        bar(true);
        EXPECT_FALSE(PointerRouter::WouldPress(*button));
        Release();
        EXPECT_FALSE(button->IsPressed());
        Press(OnIcon);
        bar(false);
        Release();
        EXPECT_EQ(clicks, 0);
    }
}

TEST_F(Pointing, ADragPastTheThresholdTakesThePressAway) {
    const auto recorder = panel->Add<DragRecorder>();
    Press(OnIcon);
    // A move of 10 units stays under the drag threshold, so the release still clicks.
    MoveTo({160, 150});
    Release();
    EXPECT_EQ(clicks, 1);

    Press(OnIcon);
    // At 25 units the drag begins, and the panel's handler takes the press from the button. The
    // first event carries the whole 25, not just the part past the threshold.
    MoveTo({175, 150});
    EXPECT_FALSE(button->IsPressed());
    MoveTo({170, 150});
    Release();
    Press(OnIcon);
    MoveTo({190, 150});
    // A step without movement sends no drag and clears the delta, so this drag ends with 0,
    // whereas the one before ended with its last move of -5.
    Step();
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(recorder->heard, "begin 25, drag 25, drag -5, end -5, begin 40, drag 40, end 0, ");
}

TEST_F(Pointing, HandlersMayDieInTheMiddleOfAPress) {
    panel->Add<DragRecorder>();
    Press(OnIcon);
    // The pressed button and the drag handler both go, and the move that follows is long enough to
    // start a drag. The router must not call either of them.
    panel->Destroy();
    Step();
    MoveTo({300, 300});
    Release();
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace quillon
