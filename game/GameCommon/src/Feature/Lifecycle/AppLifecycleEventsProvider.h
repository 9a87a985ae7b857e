/*
 * Offers the application's lifecycle as events that outlast a change of scene. A component on a
 * kept node listens to the application, and the provider relays what it hears once Initialize has
 * run.
 */
#pragma once

#include <memory>

#include "engine/inject/Lifecycle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/shell/IApplication.h"
#include "game/GameCommon/src/Infrastructure/Lifecycle/IAppLifecycleEventsProvider.h"

namespace quillon {

/// Hears the application for as long as its node lives.
class LifecycleEventBehaviour final : public Component {
public:
    explicit LifecycleEventBehaviour(const std::shared_ptr<IApplication>& application);

    Event<> OnApplicationQuitEvent;
    Event<bool> OnApplicationPauseEvent;
    Event<bool> OnApplicationFocusEvent;

private:
    // Without this, loading a scene would remove the node and end the events.
    void Awake() override { GetNode().KeepAcrossScenes(); }

    // Declared after the events, so it is destroyed before the events that its callbacks raise.
    Subscriptions subscriptions_;
};

class AppLifecycleEventsProvider final : public IAppLifecycleEventsProvider, public IInitializable {
public:
    AppLifecycleEventsProvider(std::shared_ptr<Scene> scene, std::shared_ptr<IApplication> application)
        : scene_(std::move(scene)), application_(std::move(application)) {}

    void Initialize() override;

private:
    std::shared_ptr<Scene> scene_;
    std::shared_ptr<IApplication> application_;
    Subscriptions relays_;
};

}  // namespace quillon
