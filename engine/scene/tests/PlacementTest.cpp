/*
 * Checks where nodes end up on the canvas, in world rectangles worked out by hand, and which
 * changes ask for a new drawing. The first window gives a canvas 1080 wide and 1920 high, with its
 * centre at (540, 960).
 */
#include "tests/support/SceneTest.h"

namespace quillon {
namespace {

using Placements = SceneTest;

void ExpectRect(const Node& node, Vec2 min, Vec2 max) {
    const Rect rect = node.WorldRect();
    // The distances of both corners are added, so the small tolerance for rounding covers the two
    // together.
    EXPECT_LT(glm::distance(rect.min, min) + glm::distance(rect.max, max), 0.01F)
        << node.Name() << ": " << rect.min.x << ", " << rect.min.y << " to " << rect.max.x << ", " << rect.max.y;
}

TEST_F(Placements, AnchorsFollowTheWindow) {
    const auto frame = root.AddChild("frame", Placement::Fill({.left = 100, .bottom = 20, .right = 40}));
    const auto bar = frame->AddChild("bar", {.size = {0, 200}, .anchor = Anchor::TopEdge, .offset = {0, -10}});
    const auto dot = bar->AddChild("dot", {.size = {50, 50}, .anchor = Anchor::Right});
    ExpectRect(*frame, {100, 20}, {1040, 1920});
    ExpectRect(*dot, {990, 1785}, {1040, 1835});

    scene.SetViewport(Viewport({1280, 800}));
    // The canvas is now 1440 wide and still 1920 high. The bar ends at 1440 - 40 = 1400, and its
    // top is 10 below the upper edge.
    ExpectRect(*bar, {100, 1710}, {1400, 1910});
    ExpectRect(*dot, {1350, 1785}, {1400, 1835});
}

TEST_F(Placements, ANewParentKeepsTheWorldOrTheLocalPlacement) {
    const auto turned = root.AddChild("turned", {.size = {400, 400}});
    turned->SetScale(2);
    turned->SetRotation(90);
    const auto node = root.AddChild("node", {.size = {100, 50}, .anchor = Anchor::BottomLeft});

    node->SetParent(*turned);
    ExpectRect(*node, {0, 0}, {100, 50});

    node->SetParent(root);
    // Now the anchor counts within the turned parent. From its centre the node spans x -200 to
    // -100 and y -200 to -150; doubled and turned by 90 degrees, x 300 to 400 and y -400 to -200.
    // Adding (540, 960) gives the corners below.
    node->SetParent(*turned, Keep::LocalPlacement);
    ExpectRect(*node, {840, 560}, {940, 760});
    EXPECT_THROW(turned->SetParent(*node), std::logic_error);
}

TEST_F(Placements, AParentScaledToZeroDoesNotSpoilItsChildren) {
    const auto hidden = root.AddChild("hidden");
    hidden->SetScale(0);
    const auto node = root.AddChild("node", {.size = {100, 100}});
    node->SetParent(*hidden);
    node->SetWorldPosition({5, 5});
    hidden->SetScale(1);
    // No local value can bring a child of a zero-scaled parent to a given world position. The node
    // must still come out finite, with its size of 100 about the canvas centre.
    ExpectRect(*node, {490, 910}, {590, 1010});
}

TEST_F(Placements, OnlyAVisibleChangeAsksForAFrame) {
    const auto shown = root.AddChild("shown");
    const auto hidden = root.AddChild("hidden");
    hidden->SetActive(false);
    scene.TakeChanged();

    // Setting the scale that a node already has, or changing an inactive node, must not cost a
    // drawing.
    shown->SetScale(1);
    hidden->SetScale(2);
    Step();
    EXPECT_FALSE(scene.TakeChanged());
    shown->SetScale(2);
    EXPECT_TRUE(scene.TakeChanged());
    shown->Destroy();
    Step();
    EXPECT_TRUE(scene.TakeChanged());
}

}  // namespace
}  // namespace quillon
