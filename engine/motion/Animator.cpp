/*
 * Plays one state's clip at a time and changes state when triggers, parameters or the clip's end
 * allow it. In each frame Advance looks for a transition, moves the progress on, shows the pose
 * and raises the events it passed. Setters and event handlers may call back into the animator, so
 * a step holds on to the player list it began with and stops once Enter or OnDisable has replaced
 * it.
 */
#include "engine/motion/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/tasks/Waits.h"

namespace quillon {
namespace {

/// What an empty clip counts as, so that its normalised time passes 1 in one frame.
constexpr Seconds ShortestClip = 1ms;

Seconds RunLength(const AnimatorState& state) {
    return std::max(state.ClipLength(), ShortestClip);
}

}  // namespace

Animator::Animator() : Animator(Options{}) {}

Animator::Animator(Options options) : options_(std::move(options)), parameters_(options_.parameters) {
    // With at least one state, state_ has something to point to from here on. It points into
    // options_.states, which must not change afterwards.
    if (options_.states.empty()) options_.states.emplace_back();
    state_ = &options_.states.front();
    for (const AnimatorState& state : options_.states) {
        if (!state.speedParameter.empty()) parameters_.try_emplace(state.speedParameter, 1);
    }
    for (const AnimatorTransition& transition : options_.transitions) {
        if (!transition.from.empty()) Require(transition.from);
        Require(transition.to);
    }
}

void Animator::OnEnable() {
    stepping_ = FrameLoop::Current().EveryFrame(FramePhase::Motion, [this] { Advance(); });
    Enter(options_.states.front(), 0);
    TakeTransitions();
}

void Animator::OnDisable() {
    stepping_.Reset();
    players_.reset();
    triggers_.clear();
}

void Animator::SetTrigger(std::string_view name) {
    triggers_.emplace(name);
    TakeTransitions();
}

void Animator::ResetTrigger(std::string_view name) {
    triggers_.erase(std::string(name));
}

void Animator::SetFloat(std::string_view name, float value) {
    parameters_[std::string(name)] = value;
    TakeTransitions();
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    Enter(Require(state), normalizedTime);
}

std::optional<Seconds> Animator::ClipLength(std::string_view state) const {
    const AnimatorState* found = Find(state);
    return found ? std::optional(found->ClipLength()) : std::nullopt;
}

Task<> Animator::WaitForEnd(std::string state, CancellationToken token) {
    co_await WaitUntil([&] { return StateName() == state && IsPastEnd(); }, std::move(token));
}

Task<> Animator::WaitForAnyEnd(CancellationToken token) {
    co_await WaitUntil([this] { return IsPastEnd(); }, std::move(token));
}

const AnimatorState* Animator::Find(std::string_view name) const {
    const auto found = std::ranges::find(options_.states, name, &AnimatorState::name);
    return found == options_.states.end() ? nullptr : &*found;
}

const AnimatorState& Animator::Require(std::string_view name) const {
    if (const AnimatorState* state = Find(name)) return *state;
    throw std::invalid_argument("The animator has no state \"" + std::string(name) + "\"");
}

bool Animator::IsPossible(const AnimatorTransition& transition) const {
    // Without a trigger, a transition from any state may not lead back to the current one, or a
    // bool left true would restart it at every look.
    const bool leadsFromHere = transition.from.empty() ? transition.to != StateName() || !transition.trigger.empty()
                                                       : transition.from == StateName();
    return leadsFromHere && (!transition.atEnd || mayLeave_) &&
           (transition.trigger.empty() || triggers_.contains(transition.trigger)) &&
           (transition.ifTrue.empty() || GetBool(transition.ifTrue)) &&
           (transition.ifFalse.empty() || !GetBool(transition.ifFalse)) &&
           (!transition.ifEqual || GetInteger(transition.ifEqual->name) == transition.ifEqual->value);
}

void Animator::TakeTransitions() {
    // Bounded, as conditions that stay true can lead in a circle.
    for (std::size_t taken = 0; taken < options_.transitions.size() && IsRunning(); ++taken) {
        const auto next = std::ranges::find_if(options_.transitions, std::bind_front(&Animator::IsPossible, this));
        if (next == options_.transitions.end()) return;
        // Taken off before Enter, whose pose setters may call back here and would find it still
        // set.
        triggers_.erase(next->trigger);
        Enter(Require(next->to), 0);
    }
}

void Animator::Enter(const AnimatorState& state, double progress) {
    state_ = &state;
    progress_ = progress;
    mayLeave_ = false;
    players_ = std::make_shared<Players>();
    // Every track that starts from the current value reads it here, before ShowPose writes the
    // first one.
    for (const Track& track : state.tracks) players_->push_back(track.Play());
    ShowPose();
}

void Animator::Advance() {
    // Judged before this frame's step: a step from 0.98 to 1.03 leaves the state in place, and the
    // next Advance lets an atEnd transition go.
    mayLeave_ = IsPastEnd();
    TakeTransitions();
    // The first pose of a state just entered may have disabled the animator, which leaves no
    // players to show.
    if (!IsRunning()) return;

    const float speed = State().speed * (State().speedParameter.empty() ? 1 : GetFloat(State().speedParameter));
    const double step = FrameLoop::Current().Delta() * std::max(speed, 0.0F) / RunLength(State());
    const double from = std::exchange(progress_, progress_ + step);
    // Progress runs on while the pose is left alone. A step that begins at exactly 1 still goes
    // through, as it is the one that raises an event at the clip's end.
    if (from > 1 && !State().loop) return;

    const auto players = players_;
    ShowPose();
    if (players == players_) RaiseEvents(from, progress_);
}

void Animator::ShowPose() {
    const auto players = players_;
    const Seconds time = RunLength(State()) * (State().loop ? std::fmod(progress_, 1) : progress_);
    for (const Track::Player& show : *players) {
        // A setter may have entered another state, whose pose the rest of the old tracks must not
        // overwrite.
        if (players == players_) show(time);
    }
}

void Animator::RaiseEvents(double from, double to) {
    const auto players = players_;
    const AnimatorState& state = State();
    // From the run before, whose last event may lie exactly where this step begins.
    for (int run = std::max(static_cast<int>(from) - 1, 0); run <= (state.loop ? to : 0); ++run) {
        for (const ClipEvent& event : state.events) {
            const double moment = run + event.time / RunLength(state);
            // The step's start counts and its end does not, so adjoining steps raise an event
            // once. In a looping 1 s clip with events at 0.25 s and 1 s, the step from 1.9 to 2.3
            // raises those at 2 (run 1) and 2.25 (run 2).
            if (moment >= from && moment < to && players == players_) OnClipEvent.Raise(event);
        }
    }
}

}  // namespace quillon
