#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace quillon::theme {

inline constexpr float EmblemSize = 280;

/// Heads a popup's content: an icon on a disc, with two stray pieces beside it.
Handle<Node> Emblem(Node& content, std::string_view icon);

}  // namespace quillon::theme
