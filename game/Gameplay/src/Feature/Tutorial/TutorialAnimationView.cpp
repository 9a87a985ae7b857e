/*
 * Maps tutorial steps to animator states and finds the guided pieces in the scene.
 */
#include "game/Gameplay/src/Feature/Tutorial/TutorialAnimationView.h"

#include <array>

#include "game/Gameplay/src/Feature/Pieces/PolyominoHolderView.h"

namespace quillon {

std::string TutorialAnimationView::StateName(Step step) {
    // Indexed by the value of Step, so the order must follow the enum.
    constexpr std::array Names{"None", "Shape1", "Shape2", "Hint", "SkipOnly"};
    return Names.at(static_cast<std::size_t>(step));
}

Handle<PolyominoHolderView> TutorialAnimationView::GetPolyFromZone(Step step) const {
    // Searches from the parent, as the pieces are not below this node.
    for (const auto& piece : GetNode().Parent()->GetAllInChildren<PolyominoHolderView>()) {
        if (piece->GetNode().IsActiveInHierarchy() && piece->GetNode().Name() == PieceOf(step).name) return piece;
    }
    return nullptr;
}

}  // namespace quillon
