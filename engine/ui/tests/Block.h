#pragma once

#include "engine/ui/graphics/Image.h"

namespace quillon {

/// A raycast target, placed from its parent's bottom left corner.
inline Handle<Node> AddBlock(Node& parent, std::string name, Vec2 corner, Vec2 size) {
    auto node = parent.AddChild(std::move(name), {.size = size, .anchor = Anchor::BottomLeft, .offset = corner});
    node->Add<Image>();
    return node;
}

}  // namespace quillon
