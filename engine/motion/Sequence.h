#pragma once

#include <functional>

#include "engine/motion/Tween.h"

namespace quillon {

/// Tweens on one time line, itself a tween. Build it in one go and keep it as a `Tween`:
///
///     bounce_ = Sequence(*this)
///                   .Append(tween::Scale(*label_, 0.5F, 0.2s))
///                   .AppendCallback([this] { ShowCount(); })
///                   .Append(tween::Scale(*label_, 1, 0.2s))
///                   .Join(tween::Fade(*group_, 1, 0.2s));
///
/// A member has its delay and loops set before it is added, and cannot be endless. One whose target dies drops out.
/// An ease on the sequence bends the time line, whose ends cut off any overshoot.
class Sequence : public Tween {
public:
    /// Until it is given an owner, it dies with the last of its members' targets.
    Sequence();
    explicit Sequence(SceneObject& owner);

    /// After everything so far.
    Sequence Append(const Tween& member) const;
    Sequence AppendInterval(Seconds interval) const;
    Sequence AppendCallback(std::function<void()> callback) const;

    /// Together with what was appended last.
    Sequence Join(const Tween& member) const;

    /// That long after the sequence starts.
    Sequence Insert(Seconds time, const Tween& member) const;
    Sequence InsertCallback(Seconds time, std::function<void()> callback) const;

private:
    class State;

    State& TimeLine() const;
};

}  // namespace quillon
