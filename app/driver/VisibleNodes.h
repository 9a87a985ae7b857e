#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry/Color.h"
#include "engine/scene/Scene.h"

namespace quillon {

/// A node as a player would find it in the window.
struct VisibleNode {
    /// The names from below the root, joined by "/". A sibling's repeated name gets "#2", "#3" and so on.
    std::string path;
    /// In window pixels, so `min` is the top left corner.
    Rect rect;
    /// Class names.
    std::vector<std::string> components;
    std::optional<std::string> text;
    /// For a text, whether it reads whole within `rect`: nothing reaches beyond it and no word is split.
    std::optional<bool> fits;
    /// For a text, its size after shrinking to fit, before any scale of its node or above.
    std::optional<float> fontSize;
    std::optional<std::string> sprite;
    std::optional<Color> color;
    /// For a button, whether a tap at its centre would press it.
    std::optional<bool> button;
};

/// In drawing order, the nodes that show something in the window or take taps there, and their ancestors.
std::vector<VisibleNode> VisibleNodes(Scene& scene);

}  // namespace quillon
