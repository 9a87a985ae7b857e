/*
 * Keeps a register of the connections held and a count for each event loop, both under one mutex.
 * `Enter` adds to them, and the destructor of a `Place` takes away through `Leave`. The register
 * holds weak pointers, so it keeps no place alive.
 */
#include "app/host/Crowd.h"

#include <algorithm>
#include <utility>

#include <boost/asio/post.hpp>

namespace quillon {

std::shared_ptr<Crowd::Place> Crowd::Enter(boost::asio::any_io_executor executor, std::size_t loop) {
    const std::scoped_lock lock(mutex_);
    if (places_.size() >= most_) return nullptr;
    auto place = std::make_shared<Place>(*this, std::move(executor), loop);
    places_.emplace(place.get(), place);
    ++heldByLoop_.at(loop);
    return place;
}

std::size_t Crowd::LeastHeldLoop() {
    const std::scoped_lock lock(mutex_);
    // The first of equals wins: counts of 3, 1 and 1 give loop 1.
    return static_cast<std::size_t>(std::ranges::min_element(heldByLoop_) - heldByLoop_.begin());
}

void Crowd::SendAwayWaiting() {
    const std::scoped_lock lock(mutex_);
    for (const auto& [address, owner] : places_) {
        // One that is leaving is gone already. The last owner must not be let go here, under the lock.
        if (auto place = owner.lock()) {
            const auto executor = place->executor_;
            // Posted because `waiting` belongs to the connection's loop, and may be null by the
            // time this runs.
            boost::asio::post(executor, [place = std::move(place)] {
                if (place->waiting) place->waiting->close();
            });
        }
    }
}

bool Crowd::TakeDepartures() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(departed_, false);
}

void Crowd::Leave(Place* place) {
    const std::scoped_lock lock(mutex_);
    places_.erase(place);
    --heldByLoop_[place->loop_];
    departed_ = true;
}

}  // namespace quillon
