/*
 * Holds listeners in a vector that is replaced by a changed copy, so that a walk over an earlier
 * snapshot goes on undisturbed. The `present` flag tells such a walk who has left since.
 */
#include "engine/core/ListenerList.h"

namespace quillon::detail {
namespace {

using Listeners = std::vector<std::shared_ptr<ListenerList::Listener>>;

std::shared_ptr<Listeners> CopyOf(const ListenerList::Snapshot& snapshot) {
    return snapshot ? std::make_shared<Listeners>(*snapshot) : std::make_shared<Listeners>();
}

}  // namespace

Subscription ListenerList::Add(const std::shared_ptr<Listener>& listener) {
    if (!current_) current_ = std::make_shared<Snapshot>();
    auto grown = CopyOf(*current_);
    grown->push_back(listener);
    *current_ = std::move(grown);

    // Weak pointers let the subscription outlive both the list and the listener; with either gone,
    // there is less to undo or nothing.
    return Subscription([weakList = std::weak_ptr(current_), weakListener = std::weak_ptr(listener)] {
        const auto leaving = weakListener.lock();
        if (!leaving) return;
        leaving->present = false;
        if (const auto list = weakList.lock()) {
            auto shrunk = CopyOf(*list);
            std::erase(*shrunk, leaving);
            *list = std::move(shrunk);
        }
    });
}

void ListenerList::Clear() {
    const auto leaving = Current();
    if (!leaving) return;
    current_->reset();
    for (const auto& listener : *leaving) listener->present = false;
}

}  // namespace quillon::detail
