/*
 * Sizes its node to the window on enabling and whenever the viewport changes, keeping its anchored
 * position, and sets the scope's bounds to the window's rectangle.
 */
#include "engine/ui/graphics/FullWindow.h"

#include "engine/scene/Scene.h"

namespace quillon {

void FullWindow::Modify(DrawScope& scope) const {
    if (IsEnabled()) scope.bounds = GetScene().GetViewport().WindowRect();
}

void FullWindow::OnEnable() {
    resizing_ = GetScene().OnViewportChanged.Subscribe([this] { Fit(); });
    Fit();
}

void FullWindow::Fit() const {
    GetNode().Place({.size = GetScene().GetViewport().WindowRect().Size(), .offset = GetNode().AnchoredPosition()});
}

}  // namespace quillon
