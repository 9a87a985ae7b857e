/*
 * Passes the application's focus, pause and quit events on in two steps: from the application to a
 * component on its own node, and from there to the provider's events.
 */
#include "game/GameCommon/src/Feature/Lifecycle/AppLifecycleEventsProvider.h"

namespace quillon {

LifecycleEventBehaviour::LifecycleEventBehaviour(const std::shared_ptr<IApplication>& application) {
    subscriptions_ += application->OnFocus.Subscribe(&OnApplicationFocusEvent, &Event<bool>::Raise);
    subscriptions_ += application->OnPause.Subscribe(&OnApplicationPauseEvent, &Event<bool>::Raise);
    subscriptions_ += application->OnQuit.Subscribe(&OnApplicationQuitEvent, &Event<>::Raise);
}

void AppLifecycleEventsProvider::Initialize() {
    // Each call adds another node and set of relays, so a second call would raise every event
    // twice.
    const auto host = scene_->Root().AddChild("Event Behaviour")->Add<LifecycleEventBehaviour>(application_);
    relays_ += host->OnApplicationFocusEvent.Subscribe(&OnApplicationFocus, &Event<bool>::Raise);
    relays_ += host->OnApplicationPauseEvent.Subscribe(&OnApplicationPause, &Event<bool>::Raise);
    relays_ += host->OnApplicationQuitEvent.Subscribe([this] {
        OnApplicationQuit.Raise();
        // Cleared only after the quit has been passed on; later events no longer reach the
        // provider's subscribers.
        relays_.Clear();
    });
}

}  // namespace quillon
