#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/ListenerList.h"
#include "engine/core/Subscription.h"

namespace quillon {

/// Listeners that are called in the order they subscribed. A call walks those who were there when it began
/// and skips whoever left meanwhile. A listener that throws stops the rest, and the caller gets the exception.
template <class Result, class... Args>
class Multicast {
public:
    /// The listener takes all of the arguments, or none.
    template <class Function>
    Subscription Subscribe(Function listener) {
        auto entry = std::make_shared<Listener>();
        if constexpr (std::is_invocable_v<Function&, const Args&...>) {
            entry->call = std::move(listener);
        } else {
            entry->call = [listener = std::move(listener)](const Args&...) mutable { return listener(); };
        }
        return listeners_.Add(entry);
    }

    template <class Object, class Method>
    Subscription Subscribe(Object* object, Method method) {
        return Subscribe(std::bind_front(method, object));
    }

    std::size_t ListenerCount() const {
        const auto snapshot = listeners_.Current();
        return snapshot ? snapshot->size() : 0;
    }

    void Clear() { listeners_.Clear(); }

protected:
    /// Hands each listener to `visit` until that answers false. A listener may destroy this object.
    template <class Visit>
    void Walk(Visit visit) const {
        const auto snapshot = listeners_.Current();
        if (!snapshot) return;
        for (const auto& listener : *snapshot) {
            if (listener->present && !visit(static_cast<Listener&>(*listener).call)) return;
        }
    }

private:
    struct Listener : detail::ListenerList::Listener {
        std::function<Result(const Args&...)> call;
    };

    detail::ListenerList listeners_;
};

/// Something that happened: `Event<int> OnScoreChanged;`
template <class... Args>
class Event : public Multicast<void, Args...> {
public:
    void Raise(const Args&... args) const {
        this->Walk([&](auto& call) {
            call(args...);
            return true;
        });
    }
};

/// Something that listeners answer: `Question<bool, Piece> OnTryToDrag;`
template <class Result, class... Args>
class Question : public Multicast<Result, Args...> {
public:
    /// Asks everyone; the last answer counts.
    std::optional<Result> Ask(const Args&... args) const {
        std::optional<Result> answer;
        this->Walk([&](auto& call) {
            answer = call(args...);
            return true;
        });
        return answer;
    }

    /// Asks one after another, and stops at the first who says yes.
    bool AskUntilYes(const Args&... args) const {
        bool yes = false;
        this->Walk([&](auto& call) {
            yes = call(args...);
            return !yes;
        });
        return yes;
    }
};

}  // namespace quillon
