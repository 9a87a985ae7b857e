#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace quillon {

/// Lets a popup tell its opener that it is done. It travels in a route parameter as a `std::shared_ptr`.
class EventCaller {
public:
    /// The callback, if there is one, is the first listener.
    explicit EventCaller(std::function<void()> callback) {
        if (callback) first_ = OnEventCalled.Subscribe(std::move(callback));
    }

    Event<> OnEventCalled;

    void CallEvent() const { OnEventCalled.Raise(); }
    void Clear() { OnEventCalled.Clear(); }

private:
    Subscription first_;
};

}  // namespace quillon
