#pragma once

#include <memory>

#include "engine/inject/SignalBus.h"
#include "engine/tasks/CompletionSource.h"
#include "game/Tarnwell.Core/src/Infrastructure/Events/Signals.h"

namespace quillon {

/// Typed signals between services, delivered before `Fire` returns. A module declares its own with the `SignalBus`.
class IEventBusSync {
public:
    virtual ~IEventBusSync() = default;

    template <class TRequest>
    void Fire(const TRequest& request) {
        Signals().Fire(request);
    }

    /// The callback takes the signal, or nothing.
    template <class TRequest, class Callback>
    Subscription Subscribe(Callback callback) {
        return Signals().Subscribe<TRequest>(std::move(callback));
    }

    static void Unsubscribe(Subscription& subscription) { subscription.Reset(); }

protected:
    virtual SignalBus& Signals() = 0;
};

/// Requests whose task ends with the first answer. One that nobody answers stays pending.
class IEventBusAsync {
public:
    virtual ~IEventBusAsync() = default;

    template <class TRequest, class TResponse = typename TRequest::Response>
    Task<TResponse> FireAsync(const std::shared_ptr<TRequest>& request) {
        const CompletionSource<TResponse> answer;
        const auto listening = std::make_shared<Subscription>();
        *listening = request->Callback.Subscribe([answer, listening](const TResponse& response) {
            listening->Reset();
            answer.SetResult(response);
        });
        Signals().Fire(request);
        return answer.GetTask();
    }

    /// The same as `FireAsync`: every task here runs on the game loop.
    template <class TRequest>
    auto FireLoopAsync(const std::shared_ptr<TRequest>& request) {
        return FireAsync(request);
    }

protected:
    virtual SignalBus& Signals() = 0;
};

class IEventBus : public IEventBusSync, public IEventBusAsync {};

}  // namespace quillon
