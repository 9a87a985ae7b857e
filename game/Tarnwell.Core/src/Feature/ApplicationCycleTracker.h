/*
 * Passes the application's OnQuit on to the event bus as a signal, so that listeners need to know
 * the bus alone. Nothing is announced before Inject has run.
 */
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/shell/IApplication.h"
#include "game/Tarnwell.Core/src/Infrastructure/Events/IEventBus.h"

namespace quillon {

/// Announces the quit on the event bus.
class ApplicationCycleTracker final : public Component {
public:
    void Inject(std::shared_ptr<IEventBus> signalBus, const std::shared_ptr<IApplication>& application) {
        // The handler shares ownership of the bus and does not touch the component.
        quit_ = application->OnQuit.Subscribe([bus = std::move(signalBus)] { bus->Fire(OnApplicationQuitSignal()); });
    }

private:
    Subscription quit_;
};

}  // namespace quillon
