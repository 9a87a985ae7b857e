/*
 * Builds the blocking popup from a single child that fills the window with a clear image, which
 * takes the presses without being seen.
 */
#include "engine/ui/graphics/FullWindow.h"
#include "engine/ui/graphics/Image.h"
#include "game/GameCommon/src/Feature/Loading/InteractablePopupView.h"

namespace quillon {

Handle<InteractablePopupView> BuildInteractablePopup(Node& root) {
    const auto catcher = root.AddChild("Catcher");
    catcher->Add<FullWindow>();
    catcher->Add<Image>(Image::Options{.color = Color::Clear});
    return root.Add<InteractablePopupView>();
}

}  // namespace quillon
