/*
 * Runs other tweens along one time line by turning its own progress into a time and seeking each
 * member to it. The building calls are const because they change the shared State behind the
 * handle, not the handle. Insert does the work for all of them, and they differ in the offset they
 * pass.
 */
#include "engine/motion/Sequence.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/motion/Tweens.h"

namespace quillon {

class Sequence::State final : public detail::TweenState {
public:
    State() : TweenState(0s, Ease::Linear) {}

    void Insert(Seconds offset, const std::shared_ptr<TweenState>& tween) {
        if (!tween) return;
        if (tween->IsEndless()) throw std::invalid_argument("An endless tween cannot be part of a sequence");
        if (!IsPlaying()) return tween->End(Ending::Killed);
        tween->HandOverToSequence();
        const Member member{tween, offset, offset + tween->Delay()};
        // Among equal starts the new member goes last, so members that start together play in the
        // order they were added.
        members_.insert(std::ranges::upper_bound(members_, member.start, {}, &Member::start), member);
        duration_ = std::max(duration_, offset + tween->Length());
    }

    // The offset is fixed before Insert lets duration_ grow. Appending lengths of 0.2 s and 0.2 s,
    // then joining 0.3 s, gives offsets 0, 0.2 and 0.2, and the next Append starts at 0.5.
    void Append(const std::shared_ptr<TweenState>& tween) { Insert(lastAppended_ = duration_, tween); }
    void Join(const std::shared_ptr<TweenState>& tween) { Insert(lastAppended_, tween); }

    bool IsOwned() const override {
        return TweenState::IsOwned() || AnyMember([](const TweenState& tween) { return tween.IsOwned(); });
    }

    // An owner of its own decides alone. Otherwise one member with a living owner keeps the
    // sequence, and one with no owned members, such as intervals only, does not count as orphaned.
    bool IsOrphaned() const override {
        if (TweenState::IsOwned()) return TweenState::IsOrphaned();
        return IsOwned() && !AnyMember([](const TweenState& tween) { return tween.IsOwned() && !tween.IsOrphaned(); });
    }

private:
    struct Member {
        std::shared_ptr<TweenState> tween;
        Seconds offset;
        /// After its delay.
        Seconds start;
    };

    template <class Test>
    bool AnyMember(Test test) const {
        return std::ranges::any_of(members_, [&](const Member& member) { return test(*member.tween); });
    }

    // By index, as a callback may add members. Of two that move one thing, the later in the direction of play wins.
    void Apply(float progress) override {
        const Seconds time = duration_ * std::clamp<double>(progress, 0, 1);
        const bool backward = time < std::exchange(time_, time);
        for (std::size_t i = 0; i < members_.size() && IsPlaying(); ++i) {
            // A copy, as a callback that adds a member may move the vector's contents.
            const Member member = members_[backward ? members_.size() - 1 - i : i];
            // Counted from the offset, not from the end of the delay, and negative ahead of it: at
            // 0.1 s a member at 0.3 s gets -0.2 s.
            member.tween->Seek(time - member.offset);
        }
    }

    void Repeat() override {
        if (time_ > 0s) Apply(0);
        for (const Member& member : members_) member.tween->Rearm();
    }

    void EndMembers(Ending ending) override {
        for (const Member& member : members_) member.tween->End(ending);
    }

    /// In the order they start.
    std::vector<Member> members_;
    Seconds lastAppended_{};
    Seconds time_{};
};

Sequence::Sequence() : Tween(std::make_shared<State>()) {}

Sequence::Sequence(SceneObject& owner) : Sequence() {
    SetOwner(owner);
}

Sequence::State& Sequence::TimeLine() const {
    return static_cast<State&>(*state_);
}

Sequence Sequence::Append(const Tween& member) const {
    TimeLine().Append(member.state_);
    return *this;
}

Sequence Sequence::AppendInterval(Seconds interval) const {
    return Append(tween::Wait(interval));
}

// The callback takes no time but counts as the last appended, so a Join after it starts at the
// callback's moment.
Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    return Append(tween::Wait(0s).OnStart(std::move(callback)));
}

Sequence Sequence::Join(const Tween& member) const {
    TimeLine().Join(member.state_);
    return *this;
}

Sequence Sequence::Insert(Seconds time, const Tween& member) const {
    TimeLine().Insert(time, member.state_);
    return *this;
}

Sequence Sequence::InsertCallback(Seconds time, std::function<void()> callback) const {
    return Insert(time, tween::Wait(0s).OnStart(std::move(callback)));
}

}  // namespace quillon
