#pragma once

#include "engine/scene/Node.h"

namespace quillon::UiRectExtensions {

inline Rect GetWorldRect(const Node& rect) {
    return rect.WorldRect();
}

/// Edges count as inside.
inline bool IsFullyVisibleFrom(const Node& rect, const Node& screenRect) {
    return GetWorldRect(screenRect).Contains(GetWorldRect(rect));
}

}  // namespace quillon::UiRectExtensions
