/*
 * Adapts the shared SignalBus to IEventBus by supplying it through Signals, the one hook that is
 * overridden here.
 */
#pragma once

#include <memory>

#include "game/Tarnwell.Core/src/Infrastructure/Events/IEventBus.h"

namespace quillon {

class SignalEventBus final : public IEventBus {
public:
    explicit SignalEventBus(std::shared_ptr<SignalBus> signalBus) : signalBus_(std::move(signalBus)) {}

private:
    SignalBus& Signals() override { return *signalBus_; }

    std::shared_ptr<SignalBus> signalBus_;
};

}  // namespace quillon
