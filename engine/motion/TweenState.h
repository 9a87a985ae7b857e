#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/motion/Tween.h"

namespace quillon::detail {

/// What the copies of a `Tween` share: its clock, its callbacks and its end. A subclass says what moves.
class TweenState : public std::enable_shared_from_this<TweenState> {
public:
    enum class Ending : std::uint8_t {
        Completed,
        Killed,
        Dropped,  ///< the loop has stopped: nobody is told
    };

    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;
    virtual ~TweenState() = default;

    /// Has the frame loop drive it, until it ends or a sequence takes over.
    void Launch();
    void HandOverToSequence() { inSequence_ = true; }

    /// Shows the moment that long after its launch. A sequence may go backward too.
    void Seek(Seconds time);
    /// Lets its callbacks come again, for the next run of its sequence.
    void Rearm();
    void Complete();
    void End(Ending ending, std::exception_ptr error = nullptr);

    bool IsPlaying() const { return !ended_ && !IsOrphaned(); }
    bool IsEndless() const { return loops_ == Tween::Forever; }
    Seconds Delay() const { return delay_; }
    Seconds Length() const { return IsEndless() ? Seconds::max() : delay_ + duration_ * loops_; }

    /// Whether anything ties its life to an object's, and whether that object has died.
    virtual bool IsOwned() const { return !sceneOwners_.empty() || !sharedOwners_.empty(); }
    virtual bool IsOrphaned() const;

protected:
    TweenState(Seconds duration, Ease ease);

    /// Once, when the delay is over.
    virtual void Begin() {}
    /// Shows the eased progress of one run.
    virtual void Apply(float progress) = 0;
    /// Before every forward run but the first.
    virtual void Repeat() {}
    virtual void EndMembers(Ending) {}

    Seconds duration_;

private:
    friend class quillon::Tween;

    void Listen(Event<>& event, std::function<void()> callback);
    void Drive(Seconds time);
    void ShowMoment(Seconds time, bool atEnd);
    void ShowRun(float fraction);

    Ease ease_;
    Curve curve_;
    Seconds delay_{};
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    std::vector<Handle<SceneObject>> sceneOwners_;
    std::vector<std::weak_ptr<const void>> sharedOwners_;
    Event<> onStart_, onUpdate_, onComplete_, onKill_;
    Subscriptions subscriptions_;
    std::shared_ptr<TaskState> waiters_;

    Seconds elapsed_{};
    std::optional<Seconds> shown_;
    int run_ = 0;
    bool inSequence_ = false;
    bool started_ = false;
    bool begun_ = false;
    bool completing_ = false;
    bool reachedEnd_ = false;
    bool ended_ = false;
};

}  // namespace quillon::detail
