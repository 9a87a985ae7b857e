#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quillon {

/// A listener's place with an event, a token or the frame loop. The listener leaves when this dies.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> leave) : leave_(std::move(leave)) {}
    Subscription(Subscription&& other) noexcept : leave_(std::exchange(other.leave_, nullptr)) {}
    Subscription& operator=(Subscription other) noexcept {
        std::swap(leave_, other.leave_);
        return *this;
    }
    ~Subscription() { Reset(); }

    /// Leaves now. Safe inside the listener itself, and after the event has died.
    void Reset() {
        if (const auto leave = std::exchange(leave_, nullptr)) leave();
    }

    explicit operator bool() const { return static_cast<bool>(leave_); }

private:
    std::function<void()> leave_;
};

/// The same subscription, which also keeps `kept` alive until it ends.
inline Subscription KeptWith(Subscription subscription, std::shared_ptr<const void> kept) {
    return Subscription(
        [inner = std::make_shared<Subscription>(std::move(subscription)), kept = std::move(kept)] { inner->Reset(); });
}

/// Subscriptions that end together: `subscriptions_ += button->OnClick.Subscribe(this, &View::Close);`
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    void operator+=(Subscription subscription) { held_.push_back(std::move(subscription)); }
    void Clear() { const auto leaving = std::exchange(held_, {}); }
    bool Empty() const { return held_.empty(); }

private:
    std::vector<Subscription> held_;
};

}  // namespace quillon
