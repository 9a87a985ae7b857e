#pragma once

#include <optional>

#include "engine/core/geometry/Geometry.h"

namespace quillon {

/// Where a node holds on to its parent, in fractions of the parent's rectangle. On an axis where `min` and `max`
/// differ, the node stretches with the parent. `pivot` is the point of its own rectangle that suits the anchor.
struct Anchor {
    Vec2 min{0.5F};
    Vec2 max{0.5F};
    Vec2 pivot{0.5F};

    static constexpr Anchor At(Vec2 point) { return {point, point, point}; }

    static const Anchor Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight;
    /// Stretched along that edge, or through the middle.
    static const Anchor TopEdge, BottomEdge, LeftEdge, RightEdge, Across, Upright;
    static const Anchor Fill;
};

inline const Anchor Anchor::Center = At({0.5F, 0.5F});
inline const Anchor Anchor::Top = At({0.5F, 1});
inline const Anchor Anchor::Bottom = At({0.5F, 0});
inline const Anchor Anchor::Left = At({0, 0.5F});
inline const Anchor Anchor::Right = At({1, 0.5F});
inline const Anchor Anchor::TopLeft = At({0, 1});
inline const Anchor Anchor::TopRight = At({1, 1});
inline const Anchor Anchor::BottomLeft = At({0, 0});
inline const Anchor Anchor::BottomRight = At({1, 0});
inline const Anchor Anchor::TopEdge{{0, 1}, {1, 1}, {0.5F, 1}};
inline const Anchor Anchor::BottomEdge{{0, 0}, {1, 0}, {0.5F, 0}};
inline const Anchor Anchor::LeftEdge{{0, 0}, {0, 1}, {0, 0.5F}};
inline const Anchor Anchor::RightEdge{{1, 0}, {1, 1}, {1, 0.5F}};
inline const Anchor Anchor::Across{{0, 0.5F}, {1, 0.5F}, {0.5F, 0.5F}};
inline const Anchor Anchor::Upright{{0.5F, 0}, {0.5F, 1}, {0.5F, 0.5F}};
inline const Anchor Anchor::Fill{{0, 0}, {1, 1}, {0.5F, 0.5F}};

/// A node's rectangle within its parent's: `{.size = {880, 240}, .anchor = Anchor::Top, .offset = {0, -40}}`.
struct Placement {
    /// On a stretched axis, what is added to the anchors' span.
    Vec2 size{};
    Anchor anchor = Anchor::Center;
    /// From the anchor to the pivot: the anchored position.
    Vec2 offset{};
    /// In place of the anchor's own.
    std::optional<Vec2> pivot{};

    /// The parent's rectangle, less the insets.
    static Placement Fill(Insets insets = {}) {
        return {.size = -insets.Total(),
                .anchor = Anchor::Fill,
                .offset = Vec2(insets.left - insets.right, insets.bottom - insets.top) / 2.0F};
    }
};

}  // namespace quillon
