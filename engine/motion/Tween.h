#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Time.h"
#include "engine/motion/Curve.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace quillon {
namespace detail {
class TweenState;
}

enum class LoopType : std::uint8_t {
    Restart,  ///< each run begins at the start
    Yoyo,     ///< every second run goes backward
};

/// A change over game time, made by a function of Tweens.h or as a `Sequence`:
///
///     co_await tween::Fade(*group_, 0, 0.3s).SetEase(Ease::InQuad);
///
/// It starts by itself in the next motion phase, runs on whether or not anybody holds it, and dies with its target.
/// Copies are the same tween. Every call is harmless on an empty or ended one, and inside a callback.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    /// `OutQuad` unless set; for a sequence, `Linear`.
    Tween SetEase(Ease ease) const;
    /// Maps the fraction of the time to the fraction of the way.
    Tween SetEase(Curve curve) const;
    Tween SetDelay(Seconds delay) const;
    /// How many times it runs in all, or `Forever`. The delay comes once.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

    /// Makes it die with a node, a component or a shared object too. Nothing is called back after that death.
    Tween SetOwner(SceneObject& owner) const;
    Tween SetOwner(std::weak_ptr<const void> owner) const;
    /// Kills it as soon as the token is cancelled. Its waiters go on; they check the token if they care.
    Tween KillOn(const CancellationToken& token) const;

    // Callbacks add up. What one throws ends the tween and goes to its waiters, or with none to the log.
    /// After the delay, and before the start value is read.
    Tween OnStart(std::function<void()> callback) const;
    /// After each step.
    Tween OnUpdate(std::function<void()> callback) const;
    /// At the end value, before the waiters resume.
    Tween OnComplete(std::function<void()> callback) const;
    /// When it is killed short of its end.
    Tween OnKill(std::function<void()> callback) const;

    /// Waiting for its delay, or under way.
    bool IsPlaying() const;
    /// With its delay and its loops.
    Seconds Duration() const;

    /// Stops it where it is. Its waiters resume inside this call.
    void Kill() const;
    /// Jumps to the end, through every callback on the way. An endless one ends with its current run.
    void Complete() const;

    /// Succeeds when the tween has completed, been killed or lost its target.
    operator Task<>() const;

    bool operator==(const Tween&) const = default;

protected:
    /// Sets `state` going.
    explicit Tween(std::shared_ptr<detail::TweenState> state);

    std::shared_ptr<detail::TweenState> state_;

private:
    friend class Sequence;
};

}  // namespace quillon
