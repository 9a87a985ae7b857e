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

namespace detail {

/// Puts one edge that far inside its anchor, and leaves the opposite edge where it is.
inline void InsetEdge(Node& rect, int axis, bool upper, float inset) {
    Vec2 size = rect.SizeDelta();
    Vec2 position = rect.AnchoredPosition();
    const float lower = position[axis] - size[axis] * rect.Pivot()[axis];
    size[axis] = upper ? -inset - lower : lower + size[axis] - inset;
    position[axis] = (upper ? lower : inset) + size[axis] * rect.Pivot()[axis];
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

}  // namespace detail

// Each puts one edge of a stretched rectangle that far from its parent's.
inline void SetLeft(Node& rect, float left) {
    detail::InsetEdge(rect, 0, false, left);
}
inline void SetRight(Node& rect, float right) {
    detail::InsetEdge(rect, 0, true, right);
}
inline void SetBottom(Node& rect, float bottom) {
    detail::InsetEdge(rect, 1, false, bottom);
}
inline void SetTop(Node& rect, float top) {
    detail::InsetEdge(rect, 1, true, top);
}

}  // namespace quillon::UiRectExtensions
