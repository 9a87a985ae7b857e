#pragma once

#include "engine/core/Event.h"

namespace quillon {

/// Relays taps on the tiles of a list, with the record of the tile.
template <class T>
class IClickActionHandler {
public:
    virtual ~IClickActionHandler() = default;

    Event<T> OnClickAction;
};

template <class T>
class ClickActionHandler final : public IClickActionHandler<T> {
public:
    void InvokeAction(const T& value) const { this->OnClickAction.Raise(value); }
};

}  // namespace quillon
