/*
 * Scrolls a long grid through a small window and checks that a limited pool of cells covers it at
 * every stop. The callback given to `GenerateGrid` notes which index each cell was last bound to.
 * `Shown` joins those notes with the cells' rectangles, and `ExpectWindowCovered` compares them
 * with places worked out by hand from the content's offset.
 */
#include <map>

#include "engine/ui/recycling/GridScroller.h"
#include "engine/ui/tests/Block.h"
#include "tests/support/PointerTest.h"

namespace quillon {
namespace {

// Holds nothing of its own, so the test learns what it shows from the binding callback.
struct Cell final : Component {};

/// Three columns of cells 100 square, 20 apart, in a window 400 x 600 with 10 above and below the grid.
class GridScrolling : public PointerTest {
protected:
    void SetUp() override {
        const auto node = window->AddChild("Grid", Placement::Fill());
        // Takes no drags itself, so that the pointer moves the content through the window's scroll
        // view.
        node->Add<Scroller>(Scroller::Options{.direction = Axis::Vertical, .draggable = false});
        const Template<Cell> prefab("Cell", [](Node& cell) {
            cell.Add<Image>();
            return cell.Add<Cell>();
        });
        grid = node->Add<GridScroller<Cell>>(GridScroller<Cell>::Options{.cells = {.scroller = node->Get<Scroller>(),
                                                                                   .cellPrefab = prefab,
                                                                                   .cellSize = Vec2(100),
                                                                                   .cellSpacing = 20,
                                                                                   .columns = 3,
                                                                                   .columnSpacing = 20},
                                                                         .scrollView = view,
                                                                         .paddingTop = 10,
                                                                         .paddingBottom = 10});
    }

    void Generate(int count) {
        grid->GenerateGrid(count, [this](int index, const Handle<Cell>& cell) {
            ++bindings;
            shown[cell.Get()] = index;
        });
    }

    /// Each shown index, with its cell's rectangle in the window.
    std::map<int, Rect> Shown() const {
        std::map<int, Rect> found;
        for (const auto& cell : grid->GetItems()) {
            // A cell back in the pool keeps its old entry in `shown`, which must not count.
            if (!cell->GetNode().IsActive()) continue;
            const int index = shown.at(cell.Get());
            // Two active cells with one index would mean that a record is bound twice.
            EXPECT_FALSE(found.contains(index)) << index;
            found[index] = cell->GetNode().WorldRect();
        }
        return found;
    }

    /// Every index whose cell would overlap the window is shown, in its column and line.
    void ExpectWindowCovered(int count) const {
        const auto found = Shown();
        const float offset = content->AnchoredPosition().y;
        for (int index = 0; index < count; ++index) {
            const int line = index / 3;
            const float top = 600 - 10 - static_cast<float>(line) * 120 + offset;
            // Wholly below or above the window; such a cell may be bound or not.
            if (top < 0 || top - 100 > 600) continue;
            ASSERT_TRUE(found.contains(index)) << index;
            EXPECT_NEAR(found.at(index).max.y, top, 0.01) << index;
            EXPECT_NEAR(found.at(index).Center().x, 80 + static_cast<float>(index % 3) * 120, 0.01) << index;
        }
    }

    // The order of these members matters, as the content is built from the window and the view
    // from both.
    Handle<Node> window = AddBlock(root, "Window", {0, 0}, {400, 600});
    Handle<Node> content = window->AddChild("Content", {.anchor = Anchor::TopEdge});
    Handle<ScrollView> view =
        window->Add<ScrollView>(ScrollView::Options{.content = content, .edges = ScrollView::Edges::Clamped});
    Handle<GridScroller<Cell>> grid;
    std::map<const Cell*, int> shown;
    int bindings = 0;
};

TEST_F(GridScrolling, MakesOnlyTheCellsNearTheWindowAndHandsThemOnAsItScrolls) {
    Generate(59);
    // 59 cells need 20 lines, the last of them with two cells, and no spacing follows the last
    // line: 2400 in all.
    EXPECT_FLOAT_EQ(content->Size().y, 10 + 20 * 120 - 20 + 10);
    const auto pool = grid->GetItems().size();
    EXPECT_LT(pool, 59U);
    ExpectWindowCovered(59);

    // Far jumps both ways, one to the very end at 2400 - 600 = 1800 and one to a fraction of a
    // unit.
    for (const float y : {250.0F, 1800.0F, 90.0F, 1234.5F}) {
        content->SetAnchoredPosition({0, y});
        Step();
        ExpectWindowCovered(59);
    }
    content->SetAnchoredPosition({0, 1800});
    Step();
    // Index 57 opens the last line, which ends at the bottom padding.
    EXPECT_NEAR(Shown().at(57).min.y, 10, 0.01);
    // No cell was added while scrolling, and more bindings than cells show that cells were used
    // again.
    EXPECT_EQ(grid->GetItems().size(), pool);
    EXPECT_GT(bindings, static_cast<int>(pool));
}

TEST_F(GridScrolling, TheFingerScrollsTheGrid) {
    Generate(59);
    Press({200, 100});
    for (int frame = 1; frame <= 20; ++frame) MoveTo({200, 100 + 20.0F * frame});
    Release();
    EXPECT_GT(content->AnchoredPosition().y, 300);
    ExpectWindowCovered(59);
}

TEST_F(GridScrolling, ANewGridStartsAtTheTopAndClearingHidesEveryCell) {
    Generate(59);
    // Scrolled away first, so that the new grid has to bring the content back to the top.
    content->SetAnchoredPosition({0, 500});
    Step();
    Generate(4);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
    EXPECT_EQ(Shown().size(), 4U);
    ExpectWindowCovered(4);

    grid->ClearGrid();
    EXPECT_TRUE(Shown().empty());
    // Only the two paddings of 10 are left; with no lines, no spacing is taken off.
    EXPECT_FLOAT_EQ(content->Size().y, 20);
}

}  // namespace
}  // namespace quillon
