#pragma once

#include <concepts>
#include <optional>
#include <utility>

#include "engine/core/Event.h"

namespace quillon {

/// True for an empty pointer, handle or optional; other values are never null.
template <class T>
bool IsNull(const T& value) {
    if constexpr (requires {
                      typename T::value_type;
                      value.has_value();
                  }) {
        return !value.has_value();
    } else if constexpr (std::is_pointer_v<T> || (std::is_class_v<T> && std::constructible_from<bool, T>)) {
        return !value;
    } else {
        return false;
    }
}

/// A value that tells its listeners when it is set. The derived class decides which settings count.
template <class T>
class ObservableValue {
public:
    explicit ObservableValue(T defaultValue = {}) : value_(defaultValue), defaultValue_(std::move(defaultValue)) {}

    const T& Value() const { return value_; }

    /// The listener takes the value, or nothing.
    template <class Listener>
    Subscription AddListener(Listener listener, bool callAfterSubscribe = true) {
        auto subscription = subscribers_.Subscribe(listener);
        if (!callAfterSubscribe) return subscription;
        if constexpr (std::invocable<Listener&, const T&>) {
            listener(T(value_));
        } else {
            listener();
        }
        return subscription;
    }

    static void RemoveListener(Subscription& subscription) { subscription.Reset(); }

    /// Every listener of one round gets the same value, even if an earlier one sets another.
    void OnValueUpdated() const { subscribers_.Raise(T(value_)); }

    /// Drops the listeners, then goes back to the default.
    void Dispose() {
        subscribers_.Clear();
        value_ = defaultValue_;
    }

protected:
    void Store(T value) {
        value_ = std::move(value);
        OnValueUpdated();
    }

private:
    T value_;
    Event<T> subscribers_;
    T defaultValue_;
};

/// How a model publishes a piece of its state: listeners hear of real changes, and of every null.
template <class T>
class ReactiveProperty : public ObservableValue<T> {
public:
    using ObservableValue<T>::ObservableValue;

    void SetValue(T value) {
        if (IsNull(value) || !(value == this->Value())) this->Store(std::move(value));
    }
};

}  // namespace quillon
