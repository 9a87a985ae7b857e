#pragma once

#include "engine/scene/Scene.h"

/// The tray's rectangle in fractions of the screen's height.
namespace quillon::UiRectExtender {

inline float GetTableRelationToScreen(const Node& rect) {
    return rect.Size().y / rect.GetScene().ScreenSize().y;
}

/// 0 at the bottom of the screen, 1 at the top.
inline float GetTableUpperBoundOnScreen(const Node& rect) {
    return (rect.WorldPosition().y + rect.LocalRect().max.y) / rect.GetScene().ScreenSize().y;
}

}  // namespace quillon::UiRectExtender
