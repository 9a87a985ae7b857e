/*
 * Joins a fixed prefix to a string and hands the result to a callback.
 */
#pragma once

#include <functional>
#include <string>

namespace quillon {

/// Callbacks that a template wires.
using IntEvent = std::function<void(int)>;
using StringEvent = std::function<void(const std::string&)>;

struct StringEventWithPrefix {
    void Invoke(const std::string& value) const {
        // An unwired callback is skipped, as calling an empty `std::function` throws.
        if (event) event(prefix + value);
    }

    std::string prefix;
    StringEvent event;
};

}  // namespace quillon
