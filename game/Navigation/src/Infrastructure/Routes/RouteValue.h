#pragma once

#include <any>
#include <concepts>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/TypeName.h"

namespace quillon {

/// A route parameter or a close response: a value of any type, read back as exactly that type. Every kind of text
/// is stored as a `std::string`; a callback should be stored as a `std::function`.
class RouteValue {
public:
    RouteValue() = default;

    template <class T>
        requires(!std::same_as<T, RouteValue>)
    RouteValue(T value) {
        if constexpr (std::convertible_to<T, std::string_view>) {
            value_ = std::string(std::move(value));
        } else {
            value_ = std::move(value);
        }
    }

    bool IsEmpty() const { return !value_.has_value(); }

    /// `fallback` when there is no value. Throws when it is of another type.
    template <class T>
    T As(T fallback = {}) const {
        if (IsEmpty()) return fallback;
        if (const T* value = std::any_cast<T>(&value_)) return *value;
        throw std::invalid_argument("Expected a " + TypeName<T>() + ", but got a " + TypeName(value_.type()));
    }

    /// Null when there is no value, or one of another type.
    template <class T>
    const T* TryGet() const {
        return std::any_cast<T>(&value_);
    }

private:
    std::any value_;
};

using RouteParameters = std::map<std::string, RouteValue, std::less<>>;

}  // namespace quillon
