/*
 * Checks rows, columns, grids and size fitters by the boxes they give their children. Boxes are
 * measured from the parent's top left corner, so the expected numbers can be worked out from
 * sizes, padding and spacing alone. Text comes from the block font, whose letters have a fixed
 * width, which makes wrapping exact too. Most changes take effect at the next step, while some
 * tests ask for the layout at once.
 */
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/layout/SizeFitter.h"
#include "engine/ui/tests/BlockFontTest.h"

namespace quillon {
namespace {

/// Left, top, width and height within the parent.
using Box = std::array<float, 4>;
using Boxes = std::vector<Box>;

// World heights grow upwards, so the top is the distance down from the parent's upper edge. The
// node must have a parent.
Box BoxOf(const Node& node) {
    const Rect rect = node.WorldRect();
    const Rect parent = node.Parent()->WorldRect();
    return {rect.min.x - parent.min.x, parent.max.y - rect.max.y, rect.Width(), rect.Height()};
}

Boxes ChildBoxes(const Node& node) {
    Boxes boxes;
    for (const Node& child : node.Children()) boxes.push_back(BoxOf(child));
    return boxes;
}

class LayoutTest : public BlockFontTest {
protected:
    Handle<Node> AddItem(Vec2 size = {20, 10}) { return panel->AddChild("Item", {.size = size}); }

    Handle<Node> panel = root.AddChild("Panel", {.size = {200, 100}});
};

TEST_F(LayoutTest, RowsAlignAndShareTheirRoom) {
    // With spacing 10, the children take 70 of 200 and start at 130 / 2 = 65. Padding reads left,
    // bottom, right, top: the second row starts 1 from the left and 4 from the top, the third ends
    // 3 from the right and 2 from the bottom. Spread shares the spare 140 as 35 on either side of
    // each child, so the second stands at 35 + 20 + 35 + 35 = 125. Fill gives each child (200 -
    // 20) / 2 = 90 and the whole height.
    const std::vector<std::pair<RowLayout::Options, Boxes>> cases{
        {{.spacing = 10}, {{65, 45, 20, 10}, {95, 35, 40, 30}}},
        {{.padding = {1, 2, 3, 4}, .align = Align::TopLeft}, {{1, 4, 20, 10}, {21, 4, 40, 30}}},
        {{.padding = {1, 2, 3, 4}, .align = Align::BottomRight}, {{137, 88, 20, 10}, {157, 68, 40, 30}}},
        {{.width = ChildSize::Spread}, {{35, 45, 20, 10}, {125, 35, 40, 30}}},
        {{.width = ChildSize::Preferred, .height = ChildSize::Preferred}, {{70, 45, 20, 10}, {90, 35, 40, 30}}},
        {{.spacing = 20, .width = ChildSize::Fill, .height = ChildSize::Fill}, {{0, 0, 90, 100}, {110, 0, 90, 100}}},
    };
    for (const auto& [options, boxes] : cases) {
        const auto row = root.AddChild("Row", {.size = {200, 100}});
        row->Add<RowLayout>(options);
        // The anchor differs from its sibling's to show that the row places both alike.
        row->AddChild("Small", {.size = {20, 10}, .anchor = Anchor::BottomRight});
        row->AddChild("Large", {.size = {40, 30}});
        Step();
        EXPECT_EQ(ChildBoxes(*row), boxes);
    }
}

TEST_F(LayoutTest, ElementsGetTheirLeastThenTheirPreferredSizeThenTheirShare) {
    panel->Add<ColumnLayout>(ColumnLayout::Options{.align = Align::TopLeft, .height = ChildSize::Preferred});
    // Least, preferred and share of what is left over.
    const auto first = AddItem()->Add<LayoutElement>(LayoutElement::Options{.height = {10, 50, 1}});
    const auto second = AddItem()->Add<LayoutElement>(LayoutElement::Options{.height = {30, 50, 3}});
    // Room for 20 is less than the least sizes, which are kept. At 70, the 30 beyond them covers
    // half of the missing 40 and 20, giving 30 and 40. At 180, the 80 beyond the preferred sizes
    // is shared 1 to 3, giving 70 and 110.
    for (const auto& [room, heights] : {std::pair(20, Vec2(10, 30)), {70, {30, 40}}, {180, {70, 110}}}) {
        panel->SetSize({200, room});
        Step();
        EXPECT_EQ(Vec2(first->GetNode().Size().y, second->GetNode().Size().y), heights) << room;
    }
    first->SetIgnored(true);
    Step();
    EXPECT_EQ(BoxOf(second->GetNode()), (Box{0, 0, 20, 180}));
}

TEST_F(LayoutTest, GridsWrapAtTheirWidthOrAtACount) {
    // Two cells and their spacing fill the 200 exactly, and must still fit on one line.
    const auto grid = panel->Add<GridLayout>(GridLayout::Options{.cellSize = {95, 20}, .spacing = {10, 5}});
    panel->Add<SizeFitter>(SizeFitter::Options{.height = true});
    Step();
    EXPECT_EQ(panel->Size(), Vec2(200, 0));

    for (int i = 0; i < 3; ++i) AddItem();
    Step();
    EXPECT_EQ(ChildBoxes(*panel), (Boxes{{0, 0, 95, 20}, {105, 0, 95, 20}, {0, 25, 95, 20}}));

    grid->SetColumns(1);
    Step();
    // In one column the third cell stands at 2 * 25 = 50, in the middle at (200 - 95) / 2 = 52.5.
    EXPECT_EQ(ChildBoxes(*panel).back(), (Box{52.5, 50, 95, 20}));
    EXPECT_EQ(panel->Size(), Vec2(200, 70));
}

TEST_F(LayoutTest, NestedLayoutsAndWrappedTextSettleInOnePass) {
    panel->Add<ColumnLayout>(ColumnLayout::Options{.padding = Insets::All(10), .width = ChildSize::Fill});
    panel->Add<SizeFitter>(SizeFitter::Options{.height = true});
    const auto row = AddItem();
    row->Add<RowLayout>(RowLayout::Options{.width = ChildSize::Preferred, .height = ChildSize::Preferred});
    row->Add<SizeFitter>(SizeFitter::Options{.height = true});
    row->AddChild("Icon", {.size = {80, 10}});
    const auto text = AddText(*row, {}, {.text = "one"});
    // Beyond a node with no layout of its own.
    const auto strip = AddItem()->AddChild("Strip");
    strip->Add<RowLayout>(RowLayout::Options{.align = Align::Right});
    const auto mark = strip->AddChild("Mark", {.size = {10, 10}});
    Step();

    text->SetText("one two three");
    // One call has to carry widths down and heights back up. The text gets 200 - 20 - 80 = 100,
    // wraps to three lines of 40, and the panel becomes 10 + 120 + 10 + 10 = 150 high.
    scene.UpdateLayout();
    EXPECT_EQ(BoxOf(text->GetNode()), (Box{80, 0, 100, 120}));
    EXPECT_EQ(panel->Size(), Vec2(200, 150));
    EXPECT_FALSE(text->Overflows());

    panel->SetSize({400, 0});
    scene.UpdateLayout();
    // Now 300 is left for a text 13 * 20 = 260 wide, so one line of 40 does.
    EXPECT_EQ(panel->Size(), Vec2(400, 70));
    EXPECT_EQ(BoxOf(*mark), (Box{370, 0, 10, 10}));
}

TEST_F(LayoutTest, FollowsItsChildren) {
    panel->Add<RowLayout>(RowLayout::Options{.align = Align::TopLeft});
    const auto first = AddItem();
    const auto second = AddItem();
    // The step before the change settles the layout, so that only the change itself can move the
    // second item.
    const auto leftAfter = [&](const auto& change) {
        Step();
        change();
        Step();
        return BoxOf(*second)[0];
    };
    EXPECT_EQ(leftAfter([&] { first->SetSize({50, 10}); }), 50);
    EXPECT_EQ(leftAfter([&] { first->SetActive(false); }), 0);
    EXPECT_EQ(leftAfter([&] { first->SetActive(true); }), 50);
    EXPECT_EQ(leftAfter([&] { first->SetAsLastSibling(); }), 0);
    panel->SetActive(false);
    // Reordered while the panel is hidden, which has to show once it is active again.
    first->SetAsFirstSibling();
    EXPECT_EQ(leftAfter([&] { panel->SetActive(true); }), 50);
    EXPECT_EQ(leftAfter([&] { first->Destroy(); }), 0);
}

TEST_F(LayoutTest, LeavesAMovedChildAloneUntilRebuilt) {
    panel->Add<RowLayout>(RowLayout::Options{.align = Align::TopLeft});
    const auto item = AddItem();
    const auto text = AddText(*panel, {}, {.text = "9"});
    text->GetNode().Add<SizeFitter>();
    Step();

    item->SetAnchoredPosition({500, -500});
    // The text grows from one letter to two, yet the item stays where it was put by hand.
    text->SetText("10");
    Step();
    EXPECT_EQ(text->GetNode().Size(), Vec2(40, 40));
    EXPECT_EQ(item->AnchoredPosition(), Vec2(500, -500));

    RebuildLayout(*panel);
    EXPECT_EQ(BoxOf(*item), (Box{0, 0, 20, 10}));
}

TEST_F(LayoutTest, RebuildsAtOnceEvenWhileHiddenAndWithoutTheDestroyed) {
    panel->SetActive(false);
    panel->Add<RowLayout>(RowLayout::Options{.spacing = 5});
    panel->Add<SizeFitter>();
    AddItem();
    // No step follows, so the rebuild itself has to leave this one out: 20 + 5 + 20 = 45.
    AddItem({70, 70})->Destroy();
    AddItem();
    RebuildLayout(*panel);
    EXPECT_EQ(panel->Size(), Vec2(45, 10));
}

TEST_F(LayoutTest, DoesNotRunOnAStillScreen) {
    struct Probe : Component, ILayoutContent {
        LayoutSize Measure(Axis) const override {
            ++measured;
            return {.preferred = 30};
        }
        // Mutable because `Measure` is const and still has to count its calls.
        mutable int measured = 0;
    };
    panel->Add<RowLayout>(RowLayout::Options{.width = ChildSize::Preferred});
    panel->Add<SizeFitter>();
    const auto probe = AddItem()->Add<Probe>();
    Step();
    // Shows that the probe is measured at all, and sets the count back to zero for the check
    // below.
    ASSERT_GT(std::exchange(probe->measured, 0), 0);

    // Moving the panel changes no size inside it, so nothing needs measuring.
    panel->SetAnchoredPosition({5, 5});
    Step(3);
    EXPECT_EQ(probe->measured, 0);
}

}  // namespace
}  // namespace quillon
