#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"

namespace quillon::detail {

/// The untyped half of an event. The list is replaced, never changed, so a raise walks it without a copy.
class ListenerList {
public:
    struct Listener {
        bool present = true;
    };
    using Snapshot = std::shared_ptr<const std::vector<std::shared_ptr<Listener>>>;

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    Subscription Add(const std::shared_ptr<Listener>& listener);
    void Clear();

    /// Null while nobody has listened.
    Snapshot Current() const { return current_ ? *current_ : nullptr; }

private:
    std::shared_ptr<Snapshot> current_;
};

}  // namespace quillon::detail
