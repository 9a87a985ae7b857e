/*
 * Turns frame time into progress and sees a tween to its end. The poll made by Launch adds up the
 * time and passes it through Drive to Seek, which raises the callbacks and has ShowMoment pick the
 * run and ShowRun ease it for Apply. Exceptions on that path go to End, which acts once.
 */
#include "engine/motion/TweenState.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tasks/FrameLoop.h"

namespace quillon::detail {
namespace {

/// Sums of frame times drift; without this, a tween of exactly N frames could take one more.
constexpr Seconds Tolerance = 100us;

}  // namespace

TweenState::TweenState(Seconds duration, Ease ease) : duration_(std::max(duration, Seconds::zero())), ease_(ease) {}

bool TweenState::IsOrphaned() const {
    return std::ranges::any_of(sceneOwners_, [](const auto& owner) { return !owner; }) ||
           std::ranges::any_of(sharedOwners_, [](const auto& owner) { return owner.expired(); });
}

void TweenState::Launch() {
    FrameLoop& loop = FrameLoop::Current();
    // A loop that stops drops its polls; callbacks that hold their own tween must not outlive that.
    auto lease = std::make_shared<Subscription>([self = shared_from_this()] {
        // After an ordinary end this does nothing, as End has already run; a member of a sequence
        // must live on without its poll.
        if (!self->inSequence_) self->End(Ending::Dropped);
    });
    // The lease in the same closure keeps the state alive for the raw pointer.
    loop.Poll(FramePhase::Motion, [this, &loop, lease = std::move(lease)] {
        if (inSequence_) return false;
        Drive(elapsed_ += loop.Delta());
        return !ended_;
    });
}

void TweenState::Listen(Event<>& event, std::function<void()> callback) {
    if (ended_ || !callback) return;
    subscriptions_ += event.Subscribe([this, callback = std::move(callback)] {
        // Tested for each callback, because the one before it may have ended the owner.
        if (!IsOrphaned()) callback();
    });
}

void TweenState::Complete() {
    if (ended_ || std::exchange(completing_, true)) return;
    const auto self = shared_from_this();
    // Makes the current run the last: in run_ 3, loops_ becomes 4 and Length is finite.
    if (IsEndless()) loops_ = run_ + 1;
    // Otherwise Seek would raise onComplete_ without ending the tween.
    inSequence_ = false;
    Drive(Length());
}

void TweenState::Drive(Seconds time) {
    try {
        Seek(time);
    } catch (...) {
        End(Ending::Killed, std::current_exception());
    }
}

// Any callback may kill or complete this tween, or end its owner, hence the test after each.
void TweenState::Seek(Seconds time) {
    if (!IsPlaying()) return End(Ending::Killed);
    if (!started_ && time + Tolerance >= delay_) {
        started_ = true;
        onStart_.Raise();
        if (!IsPlaying()) return End(Ending::Killed);
    }
    if (!started_) return;
    // Rearm leaves begun_ set, so a start value is read once, even when a sequence loops.
    if (!std::exchange(begun_, true)) Begin();

    const bool atEnd = time + Tolerance >= Length();
    time = atEnd ? Length() : std::max(time, delay_);
    // A member that rests at one of its ends leaves its target to the others.
    if (std::exchange(shown_, time) == time && (reachedEnd_ || !atEnd)) return;
    ShowMoment(time, atEnd);
    if (IsPlaying()) onUpdate_.Raise();
    if (!IsPlaying()) return End(Ending::Killed);

    if (time < Length() || std::exchange(reachedEnd_, true)) return;
    inSequence_ ? onComplete_.Raise() : End(Ending::Completed);
}

void TweenState::ShowMoment(Seconds time, bool atEnd) {
    if (duration_ == 0s) return ShowRun(1);
    // With no delay and 2s a run, 5s gives 2.5: run 2, halfway. At the end of 3 loops it is run 2
    // at fraction 1, not the start of a fourth.
    const double runs = atEnd ? loops_ : (time - delay_) / duration_;
    const int run = atEnd ? loops_ - 1 : static_cast<int>(runs);
    // A long frame may cross several runs; each is shown at its end before the next.
    while (run_ < run) {
        ShowRun(1);
        if (!IsPlaying()) return;
        ++run_;
        if (loopType_ == LoopType::Restart || run_ % 2 == 0) Repeat();
    }
    run_ = run;
    ShowRun(static_cast<float>(runs - run));
}

void TweenState::ShowRun(float fraction) {
    if (loopType_ == LoopType::Yoyo && run_ % 2 == 1) fraction = 1 - fraction;
    Apply(curve_.empty() ? Evaluate(ease_, fraction) : Sample(curve_, fraction));
}

void TweenState::Rearm() {
    if (begun_) Repeat();
    started_ = reachedEnd_ = false;
    // Otherwise a moment shown before could pass for rest and be skipped.
    shown_.reset();
    run_ = 0;
}

void TweenState::End(Ending ending, std::exception_ptr error) {
    if (std::exchange(ended_, true)) return;
    const auto self = shared_from_this();
    EndMembers(ending);
    try {
        if (ending == Ending::Completed && !inSequence_) onComplete_.Raise();
        // A member that has reached its end was not cut short.
        if (ending == Ending::Killed && !reachedEnd_) onKill_.Raise();
    } catch (...) {
        error = std::current_exception();
    }
    // Lets go of what the callbacks captured, including handles to this tween.
    subscriptions_.Clear();

    const auto waiters = std::exchange(waiters_, nullptr);
    if (ending == Ending::Dropped) return;
    if (waiters) {
        waiters->Finish(error);
    } else if (error) {
        log::Exception(error);
    }
}

}  // namespace quillon::detail
