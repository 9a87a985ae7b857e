/*
 * Passes the application's focus changes on to the view's own listeners, and fades the shading
 * around the field in and out.
 */
#include "game/Gameplay/src/Feature/Screen/BaseGameplayView.h"

#include "engine/motion/Tweens.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/graphics/Graphic.h"
#include "game/Gameplay/src/Feature/Field/FieldGridsView.h"

namespace quillon {

void BaseGameplayView::Inject(const std::shared_ptr<IApplication>& application) {
    focus_ = application->OnFocus.Subscribe([this](bool hasFocus) { OnGameFocusChanged.Raise(hasFocus); });
}

Task<> BaseGameplayView::ShowHideShadingAsync(bool show, CancellationToken token) {
    const ShadingSectionData& shade = parts_.shadingSectionData;
    if (show) {
        shade.shadingSection->GetNode().SetWorldPosition(parts_.fieldGridsView->Rect().WorldRect().Center());
        shade.shadingSection->SetColor(shade.outShadeColor);
        shade.shadingSection->SetEnabled(true);
    }
    // A fade still running would go on writing the same colour. The wait below lasts as long as
    // the new fade, so hiding disables the shape only at its end.
    shading_.Kill();
    shading_ = tween::Tint(*shade.shadingSection, show ? shade.inShadeColor : shade.outShadeColor, ShadeTime());
    co_await Delay(ShadeTime(), token);
    if (!show) shade.shadingSection->SetEnabled(false);
}

}  // namespace quillon
