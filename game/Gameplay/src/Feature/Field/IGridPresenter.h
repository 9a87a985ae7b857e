#pragma once

#include "engine/scene/Handle.h"
#include "game/Gameplay/src/Infrastructure/Animation/IEntryExitAnimated.h"

namespace quillon {

struct FieldData;
class FieldGridsView;

/// Lays a level's picture onto the field, and marks the cells of the selected colour.
class IGridPresenter : public IEntryExitAnimated {
public:
    /// After the colour model's. A picture that cannot be played throws an error that names the level.
    virtual void Initialize(const FieldData& fieldData, Handle<FieldGridsView> fieldView) = 0;
    virtual void Dispose() = 0;
};

}  // namespace quillon
