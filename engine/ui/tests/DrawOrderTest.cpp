/*
 * Checks the order in which graphics are drawn, whether they take input, and when the painter has
 * work to do. Each picture is a node with an image and a short name, so a whole draw order reads
 * as one string. The tests change the tree step by step, and each expectation builds on the
 * changes before it.
 */
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/DrawOrder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Painter.h"
#include "tests/support/SceneTest.h"

namespace quillon {
namespace {

class DrawOrderTest : public SceneTest {
protected:
    static Node& Picture(Node& parent, std::string name) {
        return parent.AddChild(std::move(name))->Add<Image>()->GetNode();
    }

    std::string Names() {
        std::string names;
        for (const auto& entry : DrawOrder::Of(scene).Graphics()) names += entry.graphic->GetNode().Name();
        return names;
    }
};

TEST_F(DrawOrderTest, FollowsCanvasesAndEveryChangeOfTheTree) {
    Node& a = Picture(root, "a");
    a.Add<Canvas>(Canvas::Options{.sortingOrder = 20});
    Node& b = Picture(root, "b");
    b.Add<Canvas>(Canvas::Options{.sortingOrder = 10});
    // Without an override its order of 30 counts for nothing, and c is drawn in its place within
    // b.
    const auto nested = Picture(b, "c").Add<Canvas>(Canvas::Options{.sortingOrder = 30});
    Picture(nested->GetNode(), "d");
    Node& e = Picture(b, "e");
    Picture(root, "f");
    EXPECT_EQ(Names(), "fbcdea");

    e.SetAsFirstSibling();
    EXPECT_EQ(Names(), "fbecda");
    nested->SetOverrideSorting(true);
    EXPECT_EQ(Names(), "fbeacd");
    // Below the 0 of the root's own pictures, so c and its child d now come before f.
    nested->SetSortingOrder(-1);
    EXPECT_EQ(Names(), "cdfbea");
    nested->SetEnabled(false);
    EXPECT_EQ(Names(), "fbea");
    e.SetParent(a);
    // Only b's picture goes; e has moved to a, and so is drawn with a's canvas.
    b.Get<Image>()->SetEnabled(false);
    EXPECT_EQ(Names(), "fae");
    a.Destroy();
    Step();
    EXPECT_EQ(Names(), "f");
}

TEST_F(DrawOrderTest, GroupsAndRaycastersTurnInputOff) {
    Node& panel = *root.AddChild("Panel");
    const auto group = panel.Add<CanvasGroup>();
    const auto raycaster = panel.Add<GraphicRaycaster>();
    Picture(panel, "a").Add<CanvasGroup>();
    const auto takesInput = [&] { return DrawOrder::Of(scene).Graphics()[0].scope->TakesInputAt({10, 10}); };

    EXPECT_TRUE(takesInput());
    group->SetBlocksRaycasts(false);
    EXPECT_FALSE(takesInput());
    // A disabled group no longer blocks, though its flag is still false.
    group->SetEnabled(false);
    EXPECT_TRUE(takesInput());
    raycaster->SetEnabled(false);
    EXPECT_FALSE(takesInput());
}

TEST_F(DrawOrderTest, OnlyARealChangeNeedsPainting) {
    const auto image = Picture(root, "a").Get<Image>();
    Painter painter(scene);
    painter.Paint();

    image->SetColor(Color::White);
    // White and a full fill are what the image has already, as 2 is cut to 1.
    image->SetFillAmount(2);
    Step();
    EXPECT_FALSE(painter.NeedsPainting());
    image->SetAlpha(0.5F);
    EXPECT_TRUE(painter.NeedsPainting());
    // Asking does not use up the answer.
    EXPECT_TRUE(painter.NeedsPainting());
}

}  // namespace
}  // namespace quillon
