#pragma once

#include "engine/core/geometry/Geometry.h"
#include "engine/scene/Handle.h"

namespace quillon {

class Graphic;

/// Makes the field's divider lines. Their anchored positions count as the cells' do.
class IDividersView {
public:
    virtual ~IDividersView() = default;

    /// A line's length and thickness.
    virtual Vec2 DividerSize() const = 0;
    virtual Handle<Graphic> Spawn() = 0;
    virtual Handle<Graphic> SpawnCorner() = 0;
    virtual void SetAsLastSibling() = 0;
};

}  // namespace quillon
