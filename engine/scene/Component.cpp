/*
 * Gives access to a component's node and scene, and derives its running state from its flags and
 * its node. OnEnable and OnDisable are called only when that state changes.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace quillon {

Node& Component::GetNode() const {
    if (!node_) throw std::logic_error("A component has no node before Awake");
    return *node_;
}

Scene& Component::GetScene() const {
    return GetNode().GetScene();
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled && node_) Refresh();
}

void Component::Refresh() {
    const bool running = awake_ && enabled_ && !ended_ && node_->IsActiveInHierarchy();
    // Stored before the callbacks, so a Refresh from within one compares with the new state.
    if (std::exchange(running_, running) == running) return;
    GetScene().MarkStructureChanged();
    if (running) GetScene().Schedule(*this);
    log::Guard([&] { running ? OnEnable() : OnDisable(); });
}

}  // namespace quillon
