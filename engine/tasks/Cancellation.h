#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

#include "engine/core/OperationCancelled.h"
#include "engine/core/Subscription.h"

namespace quillon {

/// Tells work that it has been called off. A default token never is.
class CancellationToken {
public:
    bool IsCancelled() const;
    void ThrowIfCancelled() const;

    /// Calls back inside `Cancel`, or at once when that has happened already.
    Subscription Register(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    struct State;

    std::shared_ptr<State> state_;
};

/// Calls work off through its tokens. Copies are the same source; its death cancels nothing.
class CancellationSource {
public:
    CancellationSource();

    /// A source that is also cancelled with any of the given tokens.
    static CancellationSource Linked(std::initializer_list<CancellationToken> parents);

    CancellationToken Token() const { return token_; }
    bool IsCancelled() const { return token_.IsCancelled(); }
    void Cancel();

    /// Cancels the work so far and gives a token for the next, linked to `parent`.
    CancellationToken Restart(const CancellationToken& parent = {});

private:
    CancellationToken token_;
};

}  // namespace quillon
