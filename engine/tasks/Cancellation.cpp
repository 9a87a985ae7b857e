#include "engine/tasks/Cancellation.h"

#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace quillon {

struct CancellationToken::State {
    void Cancel() {
        if (std::exchange(cancelled, true)) return;
        parents.Clear();
        onCancelled.Raise();
        onCancelled.Clear();
    }

    bool cancelled = false;
    Event<> onCancelled;
    Subscriptions parents;
};

bool CancellationToken::IsCancelled() const {
    return state_ && state_->cancelled;
}

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled()) throw OperationCancelled();
}

Subscription CancellationToken::Register(std::function<void()> callback) const {
    if (IsCancelled()) {
        callback();
        return {};
    }
    if (!state_) return {};
    // One failing callback must not keep the cancellation from the others. The subscription holds the state,
    // so that a link through a source that is gone still carries.
    return KeptWith(state_->onCancelled.Subscribe([callback = std::move(callback)] { log::Guard(callback); }), state_);
}

CancellationSource::CancellationSource() {
    token_.state_ = std::make_shared<CancellationToken::State>();
}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> parents) {
    CancellationSource source;
    const auto& state = source.token_.state_;
    for (const auto& parent : parents) {
        state->parents += parent.Register([weak = std::weak_ptr(state)] {
            if (const auto child = weak.lock()) child->Cancel();
        });
    }
    return source;
}

void CancellationSource::Cancel() {
    // A callback may destroy this source.
    if (const auto state = token_.state_) state->Cancel();
}

CancellationToken CancellationSource::Restart(const CancellationToken& parent) {
    auto previous = std::exchange(*this, Linked({parent}));
    auto token = Token();
    previous.Cancel();
    return token;
}

}  // namespace quillon
