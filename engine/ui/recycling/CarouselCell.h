#pragma once

#include "engine/scene/Component.h"

namespace quillon {

/// A view that a recycling scroller uses for one record after another.
template <class TData>
class CarouselCell : public Component {
public:
    /// It now shows this record.
    virtual void Refresh(const TData& data) = 0;
    /// It has gone back to the pool, and shows no record.
    virtual void Release() {}
    /// Its node has been placed. The position runs from 0 to 1 over the scroller's range, with 0.5 in the middle.
    virtual void OnPositionUpdated(float /*position*/) {}
};

}  // namespace quillon
