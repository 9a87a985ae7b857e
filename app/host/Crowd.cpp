#include "app/host/Crowd.h"

#include <utility>

#include <boost/asio/post.hpp>

namespace quillon {

std::shared_ptr<Crowd::Place> Crowd::Enter(boost::asio::any_io_executor strand) {
    const std::scoped_lock lock(mutex_);
    if (places_.size() >= most_) return nullptr;
    auto place = std::make_shared<Place>(*this, std::move(strand));
    places_.emplace(place.get(), place);
    return place;
}

void Crowd::SendAwayWaiting() {
    const std::scoped_lock lock(mutex_);
    for (const auto& [address, owner] : places_) {
        // One that is leaving is gone already. The last owner must not be let go here, under the lock.
        if (auto place = owner.lock()) {
            const auto strand = place->strand_;
            boost::asio::post(strand, [place = std::move(place)] {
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
    departed_ = true;
}

}  // namespace quillon
