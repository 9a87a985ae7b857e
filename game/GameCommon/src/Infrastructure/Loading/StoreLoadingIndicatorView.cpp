/*
 * Lays a teal ring over a still one of the same picture and runs its fill from empty to full every
 * half second, at an even pace.
 */
#include "game/GameCommon/src/Infrastructure/Loading/StoreLoadingIndicatorView.h"

#include "engine/motion/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "game/Theme/Look.h"
#include "game/Theme/Pictures.h"

namespace quillon {

void StoreLoadingIndicatorView::Start() {
    // The tween to 1 needs this empty start; a ring that was already full would seem to stand
    // still.
    parts_.loadingImage->SetFillAmount(0);
    tween::Fill(*parts_.loadingImage, 1, 0.5s).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

Handle<StoreLoadingIndicatorView> BuildStoreLoadingIndicator(Node& root) {
    theme::Picture(root, Placement::Fill(), "loading/ring")->SetColor(theme::colors::Well);
    const auto ring = theme::Picture(root, Placement::Fill(), "loading/ring");
    ring->SetColor(theme::colors::Teal);
    ring->SetFill(Fill::Clockwise);
    return root.Add<StoreLoadingIndicatorView>(StoreLoadingIndicatorView::Parts{.loadingImage = ring});
}

}  // namespace quillon
