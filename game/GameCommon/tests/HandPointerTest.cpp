/*
 * Drives the two hand pointers through simulated time and looks at their nodes, their visibility
 * and what a pointer would hit. The static hand stays by a target, and the movable one carries a
 * copy of a piece from the piece to the target. Both run as endless loops, so the tests also check
 * how a loop ends: by a second start, a stop, a disposal, or the loss of the screen it plays on.
 * The checks fall at set moments of the animation, so a change to its durations moves them too.
 */
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/pointer/Raycast.h"
#include "game/GameCommon/src/Infrastructure/HandPointer/MovableHandPointerService.h"
#include "game/GameCommon/src/Infrastructure/HandPointer/StaticHandPointerService.h"
#include "game/Theme/Theme.h"
#include "tests/support/EngineTest.h"

namespace quillon {
namespace {

// The getters dereference what they find, so the node needs its canvas, group and raycaster first,
// which `AddPiece` sees to.
class Piece final : public Component, public IRaycastableCanvasHolder {
public:
    Canvas& GetCanvas() const override { return *GetNode().Get<Canvas>(); }
    CanvasGroup& GetCanvasGroup() const override { return *GetNode().Get<CanvasGroup>(); }
    GraphicRaycaster& GetGraphicRaycaster() const override { return *GetNode().Get<GraphicRaycaster>(); }
    Node& Transform() const override { return GetNode(); }
};

class HandPointerTest : public EngineTest {
protected:
    Handle<Piece> AddPiece() {
        const auto node =
            theme::Card(*screen, {.size = {260, 180}, .offset = {-200, -600}}, {.color = theme::colors::Teal});
        node->Add<Canvas>();
        node->Add<CanvasGroup>();
        node->Add<GraphicRaycaster>();
        return node->Add<Piece>();
    }

    // Finds the hand by its animator, the first below the root, and `at` throws if there is none.
    Node& Hand() const { return root.GetAllInChildren<Animator>().at(0)->GetNode(); }
    float HandAlpha() const { return Hand().Find("Gesture")->Get<CanvasGroup>()->Alpha(); }
    std::vector<Handle<Piece>> Pieces() const { return root.GetAllInChildren<Piece>(); }

    Handle<Node> backdrop = theme::Backdrop(root);
    Handle<Node> screen = root.AddChild("Screen");
    // Stands on the screen, as the pieces do, and so goes when the screen is destroyed.
    Handle<Node> target = theme::TextButton(*screen, {.offset = {0, 200}}, {.label = "Play"}).node;
};

TEST_F(HandPointerTest, TheStaticHandShowsAndHidesInTurnAndFollowsAtTheNextCycle) {
    StaticHandPointerService service(
        StaticHandTemplate({{.fingerHoldDurationInSeconds = 1.5F, .handStartDelayTimeInMilliseconds = 500}}), *target,
        702);
    service.Offset = {180, -20};
    service.ChangeSortOder(1001);
    service.StartHandAnimationAsync(*screen).Detach();
    StepFor(0.62s);
    Screenshot("hand-static");
    EXPECT_EQ(Hand().Get<Canvas>()->SortingOrder(), 1001);
    // The button is the first hit at a point beside the hand's centre, so the hand does not take
    // the tap it invites.
    EXPECT_TRUE(Raycast(scene, Hand().WorldPosition() + Vec2(30, -40)).at(0).node->IsWithin(*target));

    // Moved in the middle of a cycle. The hand keeps its old place, (540, 1160) plus the offset
    // (180, -20), which is (720, 1140), until it has hidden. When it shows again it is 200 lower,
    // at (720, 940).
    target->SetAnchoredPosition({});
    StepFor(1.3s);
    EXPECT_EQ(HandAlpha(), 1);
    StepFor(2s);
    EXPECT_EQ(HandAlpha(), 0);
    EXPECT_EQ(Hand().WorldPosition(), Vec2(720, 1140));
    StepFor(0.5s);
    EXPECT_EQ(HandAlpha(), 1);
    EXPECT_EQ(Hand().WorldPosition(), Vec2(720, 940));
}

TEST_F(HandPointerTest, ASecondStartEndsTheFirstLoopAndNoneOutlivesTheHand) {
    StaticHandPointerService service(StaticHandTemplate(), *target, 702);
    // Kept rather than detached, so that its result can be read after it has ended.
    const auto first = service.StartHandAnimationAsync(*screen);
    StepFor(1s);
    const auto second = service.StartHandAnimationAsync(root);
    // Gives the first loop time to notice that it has been replaced.
    Step(2);
    EXPECT_NO_THROW(first.Result());
    EXPECT_FALSE(second.IsDone());

    service.Dispose();
    // A second disposal must do no harm.
    service.Dispose();
    Step(2);
    EXPECT_NO_THROW(second.Result());
    EXPECT_TRUE(root.GetAllInChildren<Animator>().empty());
}

TEST_F(HandPointerTest, TheMovableHandCarriesOneCopyThatTakesNoInput) {
    const auto piece = AddPiece();
    MovableHandPointerService service(MovableHandTemplate(), piece, *target, 702);
    service.StartHandAnimationAsync(*screen).Detach();
    StepFor(1.1s);
    Screenshot("hand-movable");
    // The copy comes after the piece in the tree, so it is the second one found.
    const auto copy = Pieces().at(1);
    EXPECT_NE(copy->Transform().WorldPosition(), piece->Transform().WorldPosition());
    // On its way, the copy moves with the hand.
    EXPECT_EQ(copy->Transform().WorldPosition(), Hand().WorldPosition());
    // Neither the hand nor the copy may catch the pointer, or the real piece could not be dragged
    // from under them.
    EXPECT_TRUE(Raycast(scene, Hand().WorldPosition()).empty());
    StepFor(0.9s);
    EXPECT_EQ(copy->Transform().WorldPosition(), target->WorldPosition());

    StepFor(1.2s);
    // Well past the first arrival there is still one copy, the same as before, so the loop does
    // not leave a new one behind each time.
    EXPECT_THAT(Pieces(), testing::ElementsAre(piece, copy));
    service.StopAnimation();
    StepFor(0.5s);
    // The handle is empty because stopping destroys the copy; the hand itself stays, unseen, for
    // the next start.
    EXPECT_FALSE(copy);
    EXPECT_EQ(HandAlpha(), 0);

    service.StartHandAnimationAsync(*screen).Detach();
    StepFor(1s);
    EXPECT_EQ(Pieces().size(), 2U);
}

TEST_F(HandPointerTest, LoopsEndQuietlyWithTheirScreenAndServicesTakeTheirNodesAlong) {
    const auto piece = AddPiece();
    // Counted before the service exists, so the hand and the copy both have to be gone for the
    // numbers to match.
    const auto nodes = scene.NodeCount();
    {
        // Leaves its scope while its loop still runs, so the destructor has to end the loop and
        // remove the nodes.
        MovableHandPointerService brief(MovableHandTemplate(), piece, *target, 702);
        brief.StartHandAnimationAsync(*screen).Detach();
        StepFor(1s);
    }
    Step();
    EXPECT_EQ(scene.NodeCount(), nodes);

    MovableHandPointerService movable(MovableHandTemplate(), piece, *target, 702);
    StaticHandPointerService fixed(StaticHandTemplate(), *target, 702);
    const auto loops = WhenAll({movable.StartHandAnimationAsync(*screen), fixed.StartHandAnimationAsync(root)});
    StepFor(1s);
    // Takes the piece, the target and the movable hand along. The static hand plays on the root
    // and loses only its target, and its loop has to end as well.
    screen->Destroy();
    EXPECT_NO_THROW(Await(loops));
}

}  // namespace

}  // namespace quillon
