#pragma once

#include "engine/motion/Animator.h"
#include "game/GameCommon/src/Infrastructure/HandPointer/HandPointerViews.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"

namespace quillon {

class PolyominoHolderView;

/// The tutorial's words and marks, for each of its steps. It is a child of the screen.
class TutorialAnimationView final : public BaseView {
public:
    enum class Step { None = 0, Shape1 = 1, Shape2 = 2, Hint = 3, SkipOnly = 4 };

    /// A piece that the player is shown where to put.
    struct GuidedPiece {
        /// Of its node.
        std::string name;
        /// The column and the row on which its header belongs.
        Vec2Int correctGridPosition{};
        Handle<Node> handDestination;
    };

    struct Parts {
        /// Has a state for each step, named by `StateName`.
        Handle<Animator> tutorialAnimator;
        GuidedPiece shape1;
        GuidedPiece shape2;
        MovableHandPrefab movableHand;
        int handSortOrder = 0;
    };

    static std::string StateName(Step step);

    explicit TutorialAnimationView(Parts parts) : parts_(std::move(parts)) {}

    void PlayStep(Step step) const { parts_.tutorialAnimator->Play(StateName(step)); }
    const GuidedPiece& PieceOf(Step step) const { return step == Step::Shape1 ? parts_.shape1 : parts_.shape2; }
    /// Empty when the level has no such piece.
    Handle<PolyominoHolderView> GetPolyFromZone(Step step) const;
    const MovableHandPrefab& MovableHand() const { return parts_.movableHand; }
    int HandSortOrder() const { return parts_.handSortOrder; }

private:
    Parts parts_;
};

}  // namespace quillon
