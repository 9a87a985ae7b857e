/*
 * Forwards each call on a handle to the state its copies share. Building a handle from a state
 * launches it at once. The setters return a copy of the handle, so calls chain on one state, and
 * an empty handle passes through them unchanged.
 */
#include "engine/motion/Tween.h"

#include <algorithm>

#include "engine/motion/TweenState.h"

namespace quillon {

using Ending = detail::TweenState::Ending;

Tween::Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {
    // Launch calls shared_from_this, so it has to wait until a shared_ptr owns the state; the
    // state's own constructor would be too early.
    state_->Launch();
}

Tween Tween::SetEase(Ease ease) const {
    if (state_) state_->ease_ = ease;
    // An empty curve clears an earlier one, which would otherwise win over the ease.
    return SetEase(Curve());
}

Tween Tween::SetEase(Curve curve) const {
    if (state_) state_->curve_ = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(Seconds delay) const {
    if (state_) state_->delay_ = std::max(delay, Seconds::zero());
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (state_) {
        // Forever is -1 and passes as it is; 0 or -5 becomes 1.
        state_->loops_ = count == Forever ? Forever : std::max(count, 1);
        state_->loopType_ = type;
    }
    return *this;
}

Tween Tween::SetOwner(SceneObject& owner) const {
    if (state_) state_->sceneOwners_.emplace_back(owner);
    return *this;
}

Tween Tween::SetOwner(std::weak_ptr<const void> owner) const {
    if (state_) state_->sharedOwners_.push_back(std::move(owner));
    return *this;
}

Tween Tween::KillOn(const CancellationToken& token) const {
    // The raw pointer avoids a cycle, as the state itself holds this registration until End clears
    // it.
    if (IsPlaying()) state_->subscriptions_ += token.Register([state = state_.get()] { state->End(Ending::Killed); });
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    if (state_) state_->Listen(state_->onStart_, std::move(callback));
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (state_) state_->Listen(state_->onUpdate_, std::move(callback));
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (state_) state_->Listen(state_->onComplete_, std::move(callback));
    return *this;
}

Tween Tween::OnKill(std::function<void()> callback) const {
    if (state_) state_->Listen(state_->onKill_, std::move(callback));
    return *this;
}

bool Tween::IsPlaying() const {
    return state_ && state_->IsPlaying();
}

Seconds Tween::Duration() const {
    return state_ ? state_->Length() : Seconds::zero();
}

void Tween::Kill() const {
    if (state_) state_->End(Ending::Killed);
}

void Tween::Complete() const {
    if (state_) state_->Complete();
}

Tween::operator Task<>() const {
    // An ended tween has already finished its waiters, so a new one would wait forever.
    if (!state_ || state_->ended_) return {};
    if (!state_->waiters_) state_->waiters_ = std::make_shared<detail::TaskState>();
    return Task<>(state_->waiters_);
}

}  // namespace quillon
