/*
 * Starts routines on behalf of a host component and stops them all when that host is disabled or
 * destroyed.
 */
#include "game/GameCommon/src/Feature/Lifecycle/CoroutineProvider.h"

namespace quillon {

void CoroutineProvider::Initialize() {
    host_ = scene_->Root().AddChild("Coroutine Behaviour")->Add<CoroutineHostBehaviour>();
    subscriptions_ += host_->OnDestroyEvent.Subscribe([this] { StopAllCoroutine(); });
    subscriptions_ += host_->OnDisableEvent.Subscribe([this] { StopAllCoroutine(); });
    isInitialized_ = true;
}

std::optional<CancellationSource> CoroutineProvider::StartCoroutine(const Routine& coroutine) {
    // Before Initialize there is no host, so nothing starts and the caller gets no handle.
    if (!host_) return std::nullopt;
    // Linked to routines_, so a routine can be stopped through its own handle or together with all
    // the others.
    const auto handle = CancellationSource::Linked({routines_.Token()});
    coroutine(handle.Token()).Detach();
    return handle;
}

}  // namespace quillon
