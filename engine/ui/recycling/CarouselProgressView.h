#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace quillon {

/// Shows which of a carousel's cells is in the middle.
class CarouselProgressView : public Component {
public:
    /// With the index of a cell that the player asks for.
    Event<int> ElementClicked;

    virtual void Setup(int elementCount) = 0;
    virtual void SetActiveIndex(int elementIndex) = 0;
};

}  // namespace quillon
