#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace quillon {

class AppsFlyerObjectScript;
class Container;

/// Starts install attribution, and tells which campaign brought the player.
class AppsFlyerWrapper final : public TaskOwner {
public:
    static constexpr auto AppsFlyerPrefabName = "AppsFlyerObject";

    explicit AppsFlyerWrapper(Container& container) : container_(container) {}

    Task<> Initialize(CancellationToken token);

    /// Empty until one has been received.
    std::string CachedMediaSource() const;
    bool IsMediaSourceExists() const { return !CachedMediaSource().empty(); }

    Event<std::string> OnMediaSourceReceived;

private:
    Container& container_;
    Handle<AppsFlyerObjectScript> appsFlyerObjectScript_;
    Subscription received_;
};

}  // namespace quillon
