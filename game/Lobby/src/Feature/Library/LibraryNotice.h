#pragma once

#include "engine/scene/Node.h"

namespace quillon {

/// A card with a face and a few words, for the middle of a library that has no puzzle to show. It starts hidden.
Handle<Node> AddLibraryNotice(Node& parent, std::string name, std::string_view sprite, std::string textId);

}  // namespace quillon
