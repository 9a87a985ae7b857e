#pragma once

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/core/TypeName.h"

namespace quillon {

/// Events that are known by their type alone. Using a type that nobody has declared throws.
class SignalBus {
public:
    template <class Signal>
    void Declare() {
        events_.try_emplace(typeid(Signal), std::make_shared<Event<Signal>>());
    }

    /// The listener takes the signal, or nothing.
    template <class Signal, class Listener>
    Subscription Subscribe(Listener listener) {
        return EventOf<Signal>().Subscribe(std::move(listener));
    }

    template <class Signal>
    void Fire(const Signal& signal) {
        EventOf<Signal>().Raise(signal);
    }

private:
    template <class Signal>
    Event<Signal>& EventOf() {
        const auto found = events_.find(typeid(Signal));
        if (found == events_.end()) throw std::logic_error("The signal " + TypeName<Signal>() + " is not declared");
        return *static_cast<Event<Signal>*>(found->second.get());
    }

    std::unordered_map<std::type_index, std::shared_ptr<void>> events_;
};

}  // namespace quillon
