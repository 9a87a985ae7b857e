#pragma once

#include <string>

#include "engine/scene/Template.h"

namespace quillon {

class PolyominoHolderView;

class IPolyominoBuilder {
public:
    virtual ~IPolyominoBuilder() = default;

    virtual void Initialize(Template<PolyominoHolderView> holderPrefab) = 0;
    /// A new piece at the scene's root. Throws, having made nothing, for a bad shape id or an unknown colour.
    virtual Handle<PolyominoHolderView> BuildByPattern(int colorIndex, const std::string& pattern) = 0;
};

}  // namespace quillon
